/*
 * Chooses at compile time how a type is read from and written to Json. Plain types have full
 * specialisations; integers, named enums and types with fields are matched by concept, and a type
 * that met two of these concepts would be ambiguous. Containers call the codec of their elements,
 * so nested types work by recursion, with one `Reader` or `Writer` handed all the way down.
 * Pointers erase their type into a `Pointee`, which lets the logic for sharing and derived types
 * stay out of the templates.
 */
#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/data/FieldList.h"
#include "engine/data/RecordType.h"

#include <array>
#include <limits>
#include <optional>

namespace Engine {

// Declares the codec of a type whose two functions are defined in a .cpp file.
#define DECLARE_CODEC(Type)                                                                                            \
    template <>                                                                                                        \
    struct Codec<Type> {                                                                                               \
        static void Read(Type& value, const Json& json, Reader& reader);                                               \
        static Json Write(const Type& value, Writer& writer);                                                          \
    }

// `bool` also counts as `std::integral`, but a full specialisation wins over the partial one for
// integers.
DECLARE_CODEC(bool);
DECLARE_CODEC(float);
DECLARE_CODEC(double);
DECLARE_CODEC(std::string);
DECLARE_CODEC(Bytes);
DECLARE_CODEC(Json);
// Vectors are arrays; a Vec3 may leave out z.
DECLARE_CODEC(Vec2);
DECLARE_CODEC(Vec3);
DECLARE_CODEC(Vec4);
DECLARE_CODEC(Int2);
// [x, y, z, w]
DECLARE_CODEC(Quat);
// [left, bottom, right, top]
DECLARE_CODEC(Box);
// "#rrggbb", "#rrggbbaa", or three or four numbers from 0 to 1.
DECLARE_CODEC(Color);
// "2024-12-31 23:59:59.9999999", which may end after any component from the day on.
DECLARE_CODEC(DateTime);
// Seconds.
DECLARE_CODEC(TimeSpan);

namespace Detail {

// This and `ReadEnum` return nothing when the Json is refused, after telling the reader, so that
// the codecs can leave their value as it was.
std::optional<int64_t> ReadInteger(const Json& json, int64_t min, int64_t max, Reader& reader);
std::optional<int> ReadEnum(const Json& json, const EnumTable& table, Reader& reader);
Json WriteEnum(int value, const EnumTable& table);
Json ParseKey(const std::string& key);
std::string KeyText(const Json& key);

// What reading and writing a shared pointer needs to know about the type that it is declared to point at.
struct Pointee {
    // The declared type, which may be a base of the object's own type.
    std::type_index Type;
    // Null for an abstract type.
    std::shared_ptr<void> (*Make)();
    void (*Read)(void* value, const Json& json, Reader& reader);
    Json (*Write)(const void* value, Writer& writer);
    // Null unless the type is a `Record`.
    void* (*FromRecord)(Record* record);
    // Both casts go through typed code because the `Record` base need not lie at the start of the
    // object; reinterpreting the untyped pointer could give a wrong address.
    Record* (*ToRecord)(void* value);
};

std::shared_ptr<void> ReadShared(const Pointee& pointee, const Json& json, Reader& reader);
// `isShared` decides whether the object is given an id. Without one, a second visit writes it out
// again instead of referring to it.
Json WriteShared(const Pointee& pointee, const void* value, bool isShared, Writer& writer);

template <class T>
Pointee DescribePointee()
{
    // The function pointers not named here start as null, and the branches below fill in those
    // that the type supports.
    Pointee pointee{typeid(T)};
    if constexpr (std::is_default_constructible_v<T>) {
        pointee.Make = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
        pointee.Read = [](void* value, const Json& json, Reader& reader) {
            Codec<T>::Read(*static_cast<T*>(value), json, reader);
        };
        pointee.Write = [](const void* value, Writer& writer) {
            return Codec<T>::Write(*static_cast<const T*>(value), writer);
        };
    }
    if constexpr (std::derived_from<T, Record>) {
        // The dynamic cast yields null for a record of an unrelated type, which is how a misplaced
        // "$type" is noticed.
        pointee.FromRecord = [](Record* record) -> void* { return dynamic_cast<T*>(record); };
        pointee.ToRecord = [](void* value) -> Record* { return static_cast<T*>(value); };
    }
    return pointee;
}

template <class T>
T ReadItem(const Json& list, size_t index, Reader& reader)
{
    // The step needs a name: an unnamed one would end before the item is read. `index` must lie
    // inside the list, as it is not checked here.
    const Reader::Step step(reader, index);
    // Starts from a fresh value, so an item in a list inherits nothing from the element that it
    // replaces.
    T item{};
    Codec<T>::Read(item, list.Items()[index], reader);
    return item;
}

template <class T, class List>
Json WriteItems(const List& list, Writer& writer)
{
    Json::Array items;
    items.reserve(list.size());
    for (const T& item : list)
        items.push_back(Codec<T>::Write(item, writer));
    return items;
}

} // namespace Detail

template <std::integral T>
struct Codec<T> {
    static void Read(T& value, const Json& json, Reader& reader)
    {
        // Unsigned 64-bit values travel with their bits unchanged.
        using Range = std::numeric_limits<std::conditional_t<sizeof(T) == sizeof(int64_t), int64_t, T>>;
        // The range is that of T itself, so 300 is refused for a `uint8_t` instead of wrapping to
        // 44. For an unsigned 64-bit type, -1 reads as the largest value.
        if (const auto number = Detail::ReadInteger(json, Range::min(), Range::max(), reader))
            value = static_cast<T>(*number);
    }
    static Json Write(T value, Writer&) { return value; }
};

// By name; a value without one goes by its number.
template <NamedEnum T>
struct Codec<T> {
    static void Read(T& value, const Json& json, Reader& reader)
    {
        if (const auto number = Detail::ReadEnum(json, EnumTableOf(T{}), reader))
            value = static_cast<T>(*number);
    }
    static Json Write(T value, Writer&) { return Detail::WriteEnum(static_cast<int>(value), EnumTableOf(value)); }
};

template <HasFields T>
struct Codec<T> {
    static void Read(T& value, const Json& json, Reader& reader) { ReadRecord(value, json, reader); }
    static Json Write(const T& value, Writer& writer)
    {
        FieldList fields;
        // `ListFields` is called on a mutable object, hence the cast. The list is used up within
        // this call, while `value` is still alive.
        const_cast<T&>(value).ListFields(fields);
        return fields.Write(writer);
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& list, const Json& json, Reader& reader)
    {
        if (!reader.Expect(json.IsArray(), "a list"))
            return;
        // The data replaces the old contents and is not appended to them. Json that is no list
        // returns before this and leaves them untouched.
        list.clear();
        // Stops early once the reader has given up, so the list may then be shorter than the data.
        for (size_t i = 0; i < json.Items().size() && !reader.HasGivenUp(); ++i)
            list.push_back(Detail::ReadItem<T>(json, i, reader));
    }
    static Json Write(const std::vector<T>& list, Writer& writer) { return Detail::WriteItems<T>(list, writer); }
};

// A shorter list leaves the remaining elements as they are.
template <class T, size_t Size>
struct Codec<std::array<T, Size>> {
    static void Read(std::array<T, Size>& list, const Json& json, Reader& reader)
    {
        // A longer list is refused as a whole, before any element changes.
        if (!reader.Expect(json.IsArray() && json.Items().size() <= Size, "a list of at most " + std::to_string(Size)))
            return;
        for (size_t i = 0; i < json.Items().size(); ++i)
            list[i] = Detail::ReadItem<T>(json, i, reader);
    }
    static Json Write(const std::array<T, Size>& list, Writer& writer) { return Detail::WriteItems<T>(list, writer); }
};

template <class T>
struct Codec<OrderedSet<T>> {
    static void Read(OrderedSet<T>& set, const Json& json, Reader& reader)
    {
        if (!reader.Expect(json.IsArray(), "a list"))
            return;
        set.clear();
        for (size_t i = 0; i < json.Items().size(); ++i)
            set.Add(Detail::ReadItem<T>(json, i, reader));
    }
    static Json Write(const OrderedSet<T>& set, Writer& writer) { return Detail::WriteItems<T>(set, writer); }
};

// An object; the keys are texts, whole numbers or enumeration values.
template <class Key, class Value>
struct Codec<OrderedMap<Key, Value>> {
    static void Read(OrderedMap<Key, Value>& map, const Json& json, Reader& reader)
    {
        if (!reader.Expect(json.IsObject(), "an object"))
            return;
        map.clear();
        for (const Json::Member& member : json.Members()) {
            if constexpr (NamedEnum<Key>) {
                // A key that is a number counts as known, because `WriteEnum` falls back to
                // numbers for values without a name.
                const bool isUnknown = Detail::ParseKey(member.Key).IsString() && !ParseEnum<Key>(member.Key);
                // The entry must be skipped before its key is read. `ReadEnum` would leave `key`
                // at its default, and the value would land under that unrelated key.
                if (isUnknown && reader.Mode() == ReadMode::Tolerant) {
                    reader.NoteDropped();
                    continue;
                }
            }
            const Reader::Step step(reader, member.Key);
            Key key{};
            // Text keys bypass `ParseKey`, which would turn "12" into a number that the string
            // codec refuses.
            Codec<Key>::Read(key, std::same_as<Key, std::string> ? Json(member.Key) : Detail::ParseKey(member.Key),
                             reader);
            // Reads straight into the map's own slot, so the value is not built separately and
            // moved in.
            Codec<Value>::Read(map[key], member.Value, reader);
        }
    }
    static Json Write(const OrderedMap<Key, Value>& map, Writer& writer)
    {
        Json::Object members;
        for (const auto& [key, value] : map)
            members.push_back({Detail::KeyText(Codec<Key>::Write(key, writer)), Codec<Value>::Write(value, writer)});
        return members;
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const Json& json, Reader& reader)
    {
        if (json.IsNull())
            value.reset();
        else
            Codec<T>::Read(value.emplace(T{}), json, reader);
    }
    static Json Write(const std::optional<T>& value, Writer& writer)
    {
        return value ? Codec<T>::Write(*value, writer) : Json();
    }
};

// A record that may be null, of a derived type ("$type"), or shared with other pointers ("$id" and "$ref").
template <class T>
struct Codec<std::shared_ptr<T>> {
    static void Read(std::shared_ptr<T>& value, const Json& json, Reader& reader)
    {
        // This unchecked cast is valid because `ReadShared` returns either null or the address of
        // a T.
        value = std::static_pointer_cast<T>(Detail::ReadShared(Pointee(), json, reader));
    }
    static Json Write(const std::shared_ptr<T>& value, Writer& writer)
    {
        // The count includes owners outside the data being written, so an object may get an "$id"
        // that nothing refers to.
        return Detail::WriteShared(Pointee(), value.get(), value.use_count() > 1, writer);
    }

private:
    // Constness is removed because a pointer to const T still needs a mutable T to be made and
    // read into; the cast in `Read` puts it back.
    static Detail::Pointee Pointee() { return Detail::DescribePointee<std::remove_const_t<T>>(); }
};

} // namespace Engine
