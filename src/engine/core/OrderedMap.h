/*
 * Keeps elements in insertion order next to a hash index that makes lookups quick. The map's index
 * holds iterators into its linked list, so removal needs no search through the list; the set keeps
 * its keys in both a vector and a hash set, and its removal does walk the vector. Both containers
 * change their two halves together, and adding a key that is present leaves the old element in
 * place.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <list>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Engine {

// A map that is walked in the order of insertion. References to its values stay valid until they are removed.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) { AddAll(entries); }
    // The index cannot simply be copied, as its iterators would point into the other map's list,
    // so it is built anew.
    OrderedMap(const OrderedMap& other) { AddAll(other); }
    OrderedMap(OrderedMap&&) noexcept = default;
    // Taking the argument by value lets one operator serve copies and moves. Swapping lists keeps
    // their iterators valid, so each index still fits its list.
    OrderedMap& operator=(OrderedMap other) noexcept
    {
        m_Entries.swap(other.m_Entries);
        m_Index.swap(other.m_Index);
        return *this;
    }

    bool Contains(const Key& key) const { return m_Index.contains(key); }

    Value* Find(const Key& key) { return Lookup(key); }
    const Value* Find(const Key& key) const { return Lookup(key); }

    // Throws when the key is missing.
    Value& At(const Key& key) { return m_Index.at(key)->second; }
    const Value& At(const Key& key) const { return m_Index.at(key)->second; }

    Value GetOr(const Key& key, Value fallback = {}) const
    {
        const Value* value = Find(key);
        return value ? *value : fallback;
    }

    // Adds a default value when the key is missing.
    Value& operator[](const Key& key)
    {
        if (!Contains(key))
            Add(key, Value{});
        return At(key);
    }

    // Gives false, and changes nothing, when the key is there already.
    bool Add(const Key& key, Value value)
    {
        if (Contains(key))
            return false;
        m_Index.emplace(key, m_Entries.emplace(m_Entries.end(), key, std::move(value)));
        return true;
    }

    bool Remove(const Key& key)
    {
        const auto found = m_Index.find(key);
        if (found == m_Index.end())
            return false;
        // Read before the index entry that holds it is erased.
        const auto entry = found->second;
        m_Index.erase(found);
        m_Entries.erase(entry);
        return true;
    }

    void clear() { *this = {}; }
    size_t size() const { return m_Entries.size(); }
    bool empty() const { return m_Entries.empty(); }
    // Keys are not const here, but changing one would leave the index out of step.
    auto begin() { return m_Entries.begin(); }
    auto end() { return m_Entries.end(); }
    auto begin() const { return m_Entries.begin(); }
    auto end() const { return m_Entries.end(); }
    // Order counts: the same entries added in another order compare unequal.
    bool operator==(const OrderedMap& other) const { return m_Entries == other.m_Entries; }

private:
    // One lookup serves both forms of Find: the stored iterators give a mutable value even from a
    // const map, and the const form adds const back.
    Value* Lookup(const Key& key) const
    {
        const auto found = m_Index.find(key);
        return found == m_Index.end() ? nullptr : &found->second->second;
    }

    template <class Entries>
    void AddAll(const Entries& entries)
    {
        // Of entries with equal keys the first is kept.
        for (const Entry& entry : entries)
            Add(entry.first, entry.second);
    }

    std::list<Entry> m_Entries;
    std::unordered_map<Key, typename std::list<Entry>::iterator> m_Index;
};

// A set that is walked in the order of insertion.
template <class Key>
class OrderedSet {
public:
    OrderedSet() = default;
    OrderedSet(std::initializer_list<Key> keys)
    {
        for (const Key& key : keys)
            Add(key);
    }

    bool Contains(const Key& key) const { return m_Index.contains(key); }

    // Gives false when the key is there already.
    bool Add(const Key& key)
    {
        const bool isNew = m_Index.insert(key).second;
        if (isNew)
            m_Keys.push_back(key);
        return isNew;
    }

    // The key is taken by value because the caller's may be an element of m_Keys, which erasing
    // shifts.
    bool Remove(Key key) { return m_Index.erase(key) != 0 && std::erase(m_Keys, key) != 0; }

    void clear() { *this = {}; }
    size_t size() const { return m_Keys.size(); }
    bool empty() const { return m_Keys.empty(); }
    auto begin() const { return m_Keys.begin(); }
    auto end() const { return m_Keys.end(); }
    bool operator==(const OrderedSet& other) const { return m_Keys == other.m_Keys; }

private:
    std::vector<Key> m_Keys;
    std::unordered_set<Key> m_Index;
};

} // namespace Engine
