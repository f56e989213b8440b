/*
 * Rewrites a record's short form into the one with "$type", by looking its first key up among the
 * registered types. Json that already has "$type" comes back unchanged.
 */
#include "engine/data/Shorthand.h"

#include "engine/data/RecordType.h"

namespace Engine {
namespace {

std::string FieldName(const RecordType& type, size_t index)
{
    // Fields are listed from a live record, so a sample is made just to learn the name.
    const std::unique_ptr<Record> sample = type.Make();
    FieldList fields;
    type.ListFields(*sample, fields);
    // A value given to a type without fields is then reported as an unknown field.
    return std::string(index < fields.Fields().size() ? fields.Fields()[index].Name : type.Name);
}

} // namespace

Json ExpandShorthand(const Json& json, std::string_view typeSuffix, size_t inheritedFields)
{
    if (json.Find("$type"))
        return json;
    const std::string& name = json.Members().empty() ? json.AsString() : json.Members().front().Key;
    const RecordType* type = RecordType::Find(name + std::string(typeSuffix));
    if (!type)
        type = RecordType::Find(name);

    // Works on a copy, because `name` may refer into `json`.
    Json expanded = json;
    // With {"Say": "Hi"} and the suffix "Command", "Say" finds SayCommand, and "Hi" moves to its
    // first own field.
    if (Json first = expanded.Take(name); type && !first.IsNull())
        expanded.Set(FieldName(*type, inheritedFields), std::move(first));
    expanded.Set("$type", type ? type->Name : name);
    return expanded;
}

} // namespace Engine
