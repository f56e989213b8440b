#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace Gloamrun {

// The first record whose field has the value, or null.
template <class T, class Field, class Key>
const T* FindBy(const std::vector<T>& records, Field field, const Key& key)
{
    for (const T& record : records) {
        if (std::invoke(field, record) == key)
            return &record;
    }
    return nullptr;
}

template <class T, class Field, class Key>
const T* FindBy(const std::vector<std::shared_ptr<T>>& records, Field field, const Key& key)
{
    for (const std::shared_ptr<T>& record : records) {
        if (std::invoke(field, *record) == key)
            return record.get();
    }
    return nullptr;
}

// Each entry applies from its `Level` up to that of the next. Gives null below the first.
template <class T>
const T* FindForLevel(const std::vector<T>& entries, int level)
{
    for (size_t i = 0; i < entries.size(); ++i) {
        const bool isLast = i + 1 == entries.size();
        if (entries[i].Level <= level && (isLast || level < entries[i + 1].Level))
            return &entries[i];
    }
    return nullptr;
}

} // namespace Gloamrun
