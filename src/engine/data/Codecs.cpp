/*
 * Turns values into Json and back. A `Read` has the `Reader` check the shape of the Json before it
 * assigns, and the codecs made of floats share `ReadNumbers` and `WriteNumbers` for that. Shared
 * pointers go through `ReadShared` and `WriteShared`, which handle untyped pointers with the help
 * of a `Pointee`. The ids of shared objects live in the `Reader` and the `Writer`, so one of them
 * has to serve a whole document for its references to resolve.
 */
#include "engine/data/Codecs.h"

#include <fmt/format.h>

#include <charconv>

namespace Engine {
namespace {

// Reads a list of at least `fewest` numbers into the start of `values`.
bool ReadNumbers(std::span<float> values, size_t fewest, const Json& json, Reader& reader)
{
    const Json::Array& items = json.Items();
    // Entries that the list leaves out keep what the caller put into `values`: a Vec3 given as [1,
    // 2] gets z = 0, and a colour of three numbers gets alpha 1.
    if (items.size() < fewest || items.size() > values.size() || !std::ranges::all_of(items, &Json::IsNumber))
        return reader.Expect(false, fmt::format("a list of {} numbers", values.size()));
    for (size_t i = 0; i < items.size(); ++i)
        Codec<float>::Read(values[i], items[i], reader);
    return true;
}

Json WriteNumbers(std::initializer_list<float> values)
{
    // A throwaway writer is enough, since plain numbers have no shared objects to remember.
    Writer writer;
    return Detail::WriteItems<float>(values, writer);
}

std::optional<Color> ParseHexColor(std::string_view text)
{
    const bool hasAlpha = text.size() == std::size("#rrggbbaa") - 1;
    if (!text.starts_with('#') || (!hasAlpha && text.size() != std::size("#rrggbb") - 1))
        return std::nullopt;
    uint32_t bits = 0;
    // `from_chars` stops at the first character that is no hex digit, so stopping before the end
    // means that the text is malformed.
    if (std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr != text.end())
        return std::nullopt;
    // Six digits move up a byte to make room for an opaque alpha: "#1e90ff" becomes 0x1e90ffff.
    if (!hasAlpha)
        bits = bits << 8 | 0xff;
    return Color::FromBytes(bits >> 24, bits >> 16 & 0xff, bits >> 8 & 0xff, bits & 0xff);
}

// Gives the object as a pointer to the declared type, or null if it is not of that type. Records
// are kept by the address of their `Record` base and need a checked cast, which may change the
// address; the result still shares ownership with the original. Other types have no common base,
// so they must match exactly.
std::shared_ptr<void> ViewAs(const Detail::Pointee& pointee, const Reader::Shared& shared)
{
    if (shared.Type == typeid(Record) && pointee.FromRecord) {
        void* cast = pointee.FromRecord(static_cast<Record*>(shared.Object.get()));
        return cast ? std::shared_ptr<void>(shared.Object, cast) : nullptr;
    }
    return shared.Type == pointee.Type ? shared.Object : nullptr;
}

Reader::Shared ReadNamedType(const Detail::Pointee& pointee, const Json& json, Reader& reader)
{
    const std::string& name = json["$type"].AsString();
    const RecordType* type = RecordType::Find(name);
    if (!type) {
        reader.Fail(fmt::format("unknown type \"{}\"", name));
        return {};
    }
    const std::shared_ptr<Record> record = type->Make();
    // Tested before the fields are read, so a record that cannot be held by the declared pointer
    // is dropped without reading the rest of its data.
    if (!pointee.FromRecord || !pointee.FromRecord(record.get())) {
        reader.Fail(fmt::format("the type \"{}\" does not belong here", name));
        return {};
    }
    type->Read(*record, json, reader);
    return {record, typeid(Record)};
}

Reader::Shared ReadDeclaredType(const Detail::Pointee& pointee, const Json& json, Reader& reader)
{
    if (!reader.Expect(pointee.Make != nullptr, "an object with a \"$type\""))
        return {};
    const std::shared_ptr<void> object = pointee.Make();
    pointee.Read(object.get(), json, reader);
    // Stored as a `Record` like a named type, so that a later "$ref" can reach it through a
    // pointer to a different base. The address must be that of the `Record` base, because `ViewAs`
    // casts the untyped pointer straight back to `Record*`.
    if (pointee.ToRecord)
        return {std::shared_ptr<void>(object, pointee.ToRecord(object.get())), typeid(Record)};
    return {object, pointee.Type};
}

void Prepend(Json& object, std::string key, Json value)
{
    Json::Object& members = object.EditMembers();
    members.insert(members.begin(), {std::move(key), std::move(value)});
}

} // namespace

std::optional<int64_t> Detail::ReadInteger(const Json& json, int64_t min, int64_t max, Reader& reader)
{
    const int64_t value = json.AsInteger();
    // The comparison refuses fractions: no integer converts back to 2.5.
    const bool isWhole = json.IsNumber() && static_cast<double>(value) == json.AsNumber();
    if (reader.Expect(isWhole, "a whole number") && reader.Expect(value >= min && value <= max, "a smaller number"))
        return value;
    return std::nullopt;
}

std::optional<int> Detail::ReadEnum(const Json& json, const EnumTable& table, Reader& reader)
{
    // A number is taken without a look at the table, which lets values that `WriteEnum` wrote as
    // numbers come back.
    if (json.IsNumber())
        return ReadInteger(json, INT32_MIN, INT32_MAX, reader);
    if (const EnumTable::Entry* entry = table.Find(json.AsString()))
        return entry->Value;
    // An unknown name is only noted in tolerant mode, and the caller keeps its value. Json that is
    // neither a number nor a text fails in every mode.
    if (!json.IsString() || reader.Mode() != ReadMode::Tolerant)
        reader.Fail(fmt::format("\"{}\" is not a {}", json.AsString(), table.TypeName()));
    else
        reader.NoteDropped();
    return std::nullopt;
}

Json Detail::WriteEnum(int value, const EnumTable& table)
{
    const EnumTable::Entry* entry = table.Find(value);
    return entry ? Json(entry->Name) : Json(value);
}

Json Detail::ParseKey(const std::string& key)
{
    int64_t number = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
    // The number must use up the whole key: "12" becomes 12, while "12a", an empty key or one too
    // large for 64 bits stays a text.
    return error == std::errc{} && end == key.data() + key.size() ? Json(number) : Json(key);
}

std::string Detail::KeyText(const Json& key)
{
    return key.IsString() ? key.AsString() : std::to_string(key.AsInteger());
}

std::shared_ptr<void> Detail::ReadShared(const Pointee& pointee, const Json& json, Reader& reader)
{
    if (json.IsNull())
        return nullptr;
    if (const Json* reference = json.Find("$ref")) {
        const auto object = ViewAs(pointee, reader.SharedRecords[reference->AsInteger()]);
        reader.Expect(object != nullptr, "a reference to an earlier record of this type");
        return object;
    }
    const auto shared =
        json.Find("$type") ? ReadNamedType(pointee, json, reader) : ReadDeclaredType(pointee, json, reader);
    // A record can be referred to only once it is complete, so no data can make a cycle.
    if (const Json* id = json.Find("$id"))
        reader.SharedRecords[id->AsInteger()] = shared;
    // The caller casts this untyped pointer to the declared type, so it must hold the address of
    // that type and not the one of the `Record` base.
    return ViewAs(pointee, shared);
}

Json Detail::WriteShared(const Pointee& pointee, const void* value, bool isShared, Writer& writer)
{
    if (!value)
        return {};
    Record* record = pointee.ToRecord ? pointee.ToRecord(const_cast<void*>(value)) : nullptr;
    // One object can be reached through pointers to different bases, whose addresses may differ.
    // The `Record` address is the same for all of them, so the object is recognised and written
    // once.
    const void* identity = record ? record : value;
    if (const auto known = writer.SharedIds.find(identity); known != writer.SharedIds.end())
        return Json::Object{{"$ref", known->second}};

    Json json;
    // "$type" is needed only where the object is of another type than the pointer declares. An
    // abstract declared type has no `Write`, but an object is never exactly of an abstract type,
    // so its records take this branch.
    if (record && pointee.Type != typeid(*record)) {
        const RecordType& type = RecordType::Of(typeid(*record));
        FieldList fields;
        type.ListFields(*record, fields);
        json = fields.Write(writer);
        Prepend(json, "$type", type.Name);
    } else {
        json = pointee.Write(value, writer);
    }
    if (isShared && json.IsObject()) {
        // The id is given after the contents have been written, which matches the reader: it
        // registers a record when it is complete. If a shared parent holds a shared child, the
        // child gets 1 and the parent 2.
        const auto id = static_cast<int64_t>(writer.SharedIds.size()) + 1;
        writer.SharedIds.emplace(identity, id);
        Prepend(json, "$id", id);
    }
    return json;
}

void Codec<bool>::Read(bool& value, const Json& json, Reader& reader)
{
    if (reader.Expect(json.IsBool(), "true or false"))
        value = json.AsBool();
}

Json Codec<bool>::Write(const bool& value, Writer&)
{
    return value;
}

void Codec<float>::Read(float& value, const Json& json, Reader& reader)
{
    if (reader.Expect(json.IsNumber(), "a number"))
        value = static_cast<float>(json.AsNumber());
}

Json Codec<float>::Write(const float& value, Writer&)
{
    // Widening is exact, so the same float comes back: 0.1f is written as about 0.100000001490116.
    return static_cast<double>(value);
}

void Codec<double>::Read(double& value, const Json& json, Reader& reader)
{
    if (reader.Expect(json.IsNumber(), "a number"))
        value = json.AsNumber();
}

Json Codec<double>::Write(const double& value, Writer&)
{
    return value;
}

void Codec<std::string>::Read(std::string& value, const Json& json, Reader& reader)
{
    // Null passes as well, and it overwrites the value instead of leaving it alone.
    if (reader.Expect(json.IsString() || json.IsNull(), "a text"))
        value = json.AsString();
}

Json Codec<std::string>::Write(const std::string& value, Writer&)
{
    return value;
}

void Codec<Bytes>::Read(Bytes& value, const Json& json, Reader& reader)
{
    if (reader.Expect(json.IsBytes(), "bytes"))
        value = json.AsBytes();
}

Json Codec<Bytes>::Write(const Bytes& value, Writer&)
{
    return value;
}

void Codec<Json>::Read(Json& value, const Json& json, Reader&)
{
    value = json;
}

Json Codec<Json>::Write(const Json& value, Writer&)
{
    return value;
}

void Codec<Vec2>::Read(Vec2& value, const Json& json, Reader& reader)
{
    if (float read[2]{}; ReadNumbers(read, 2, json, reader))
        value = {read[0], read[1]};
}

Json Codec<Vec2>::Write(const Vec2& value, Writer&)
{
    return WriteNumbers({value.x, value.y});
}

void Codec<Vec3>::Read(Vec3& value, const Json& json, Reader& reader)
{
    if (float read[3]{}; ReadNumbers(read, 2, json, reader))
        value = {read[0], read[1], read[2]};
}

Json Codec<Vec3>::Write(const Vec3& value, Writer&)
{
    return WriteNumbers({value.x, value.y, value.z});
}

void Codec<Vec4>::Read(Vec4& value, const Json& json, Reader& reader)
{
    if (float read[4]{}; ReadNumbers(read, 4, json, reader))
        value = {read[0], read[1], read[2], read[3]};
}

Json Codec<Vec4>::Write(const Vec4& value, Writer&)
{
    return WriteNumbers({value.x, value.y, value.z, value.w});
}

void Codec<Int2>::Read(Int2& value, const Json& json, Reader& reader)
{
    // Unlike the float vectors, each entry goes through the integer codec, which refuses
    // fractions.
    if (reader.Expect(json.Items().size() == 2, "a list of 2 whole numbers"))
        value = {Detail::ReadItem<int>(json, 0, reader), Detail::ReadItem<int>(json, 1, reader)};
}

Json Codec<Int2>::Write(const Int2& value, Writer&)
{
    return Json::Array{value.x, value.y};
}

void Codec<Quat>::Read(Quat& value, const Json& json, Reader& reader)
{
    // The constructor takes w first while the list has it last: [0, 0, 0, 1] becomes Quat(1, 0, 0,
    // 0).
    if (float read[4]{}; ReadNumbers(read, 4, json, reader))
        value = Quat(read[3], read[0], read[1], read[2]);
}

Json Codec<Quat>::Write(const Quat& value, Writer&)
{
    return WriteNumbers({value.x, value.y, value.z, value.w});
}

void Codec<Box>::Read(Box& value, const Json& json, Reader& reader)
{
    if (float read[4]{}; ReadNumbers(read, 4, json, reader))
        value = {{read[0], read[1]}, {read[2], read[3]}};
}

Json Codec<Box>::Write(const Box& value, Writer&)
{
    return WriteNumbers({value.Min.x, value.Min.y, value.Max.x, value.Max.y});
}

void Codec<Color>::Read(Color& value, const Json& json, Reader& reader)
{
    if (json.IsString()) {
        const std::optional<Color> color = ParseHexColor(json.AsString());
        if (reader.Expect(color.has_value(), "a colour like \"#rrggbb\" or \"#rrggbbaa\""))
            value = *color;
    } else if (float read[4]{0, 0, 0, 1}; ReadNumbers(read, 3, json, reader)) {
        value = {read[0], read[1], read[2], read[3]};
    }
}

// Writes four numbers even if the colour was read from a hex text, so the notation is not kept.
Json Codec<Color>::Write(const Color& value, Writer&)
{
    return WriteNumbers({value.R, value.G, value.B, value.A});
}

} // namespace Engine
