#pragma once

// Reading, writing and copying of anything that has `FIELDS`. Headers that only declare records need no more than
// engine/data/Record.h; include this one in .cpp files.

#include "engine/data/Codecs.h"

// Lists records and components by name, once, at namespace scope in a .cpp file: REGISTER_TYPES(Image, Button);
#define REGISTER_TYPES(...)                                                                                            \
    [[maybe_unused]] static const bool ENGINE_JOIN(s_Registered, __COUNTER__) =                                        \
        ::Engine::RegisterTypes<__VA_ARGS__>(#__VA_ARGS__)
#define ENGINE_JOIN(a, b) ENGINE_JOIN_EXPANDED(a, b)
#define ENGINE_JOIN_EXPANDED(a, b) a##b

namespace Engine {

template <std::derived_from<Record> T>
RecordType DescribeType(std::string_view name)
{
    return {
        name, typeid(T), []() -> std::unique_ptr<Record> { return std::make_unique<T>(); },
        [](Record& record, FieldList& fields) { static_cast<T&>(record).ListFields(fields); },
        [](Record& record, const Json& json, Reader& reader) { ReadRecord(static_cast<T&>(record), json, reader); }};
}

template <class... T>
bool RegisterTypes(std::string_view names)
{
    (RecordType::Register(DescribeType<T>(TakeListItem(names))), ...);
    return true;
}

template <class T>
Json ToJson(const T& value)
{
    Writer writer;
    return Codec<T>::Write(value, writer);
}

// Fields that the data leaves out keep their value. Throws `DataError`, naming `source` and each bad field.
template <class T>
void ReadJson(T& value, const Json& json, std::string source, ReadMode mode = Reader::DefaultMode())
{
    Reader reader(std::move(source), mode);
    Codec<T>::Read(value, json, reader);
    reader.ThrowErrors();
}

template <class T>
T FromJson(const Json& json, std::string source, ReadMode mode = Reader::DefaultMode())
{
    T value{};
    ReadJson(value, json, std::move(source), mode);
    return value;
}

// Copies the listed fields all the way down; records that were shared inside the original are shared inside the copy.
template <class T>
T DeepCopy(const T& value)
{
    return FromJson<T>(ToJson(value), "copy", ReadMode::Tolerant);
}

} // namespace Engine
