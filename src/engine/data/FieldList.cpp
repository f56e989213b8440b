/*
 * Moves data between the members of a JSON object and the fields of a live record. The record's
 * ListFields first fills the list with names and addresses; Read then stores through those
 * addresses and Write collects from them. The list owns neither, so the record must outlive it.
 */
#include "engine/data/FieldList.h"

#include <algorithm>

namespace Engine {

void FieldList::AddField(std::string_view& names, void* value, const Operations* type)
{
    std::string_view name = TakeListItem(names);
    if (name.starts_with("m_"))
        name.remove_prefix(2);
    m_Fields.push_back({name, value, type});
}

void FieldList::Keep(std::string_view& names, KeptFields& kept)
{
    // The name is taken and dropped so that later values keep theirs: in "Id, Kept, Size", the
    // value of Size would otherwise be listed as Kept.
    TakeListItem(names);
    m_Kept = &kept;
}

void FieldList::Read(const Json& json, Reader& reader) const
{
    if (!reader.Expect(json.IsObject(), "an object"))
        return;
    Json::Object unknown;
    for (const Json::Member& member : json.Members()) {
        if (member.Key == "$type" || member.Key == "$id")
            continue;
        const Reader::Step step(reader, member.Key);
        const auto field = std::ranges::find(m_Fields, member.Key, &Field::Name);
        if (field != m_Fields.end())
            field->Type->Read(field->Value, member.Value, reader);
        else if (reader.Mode() != ReadMode::Tolerant)
            reader.Fail("unknown field");
        else if (m_Kept)
            unknown.push_back(member);
        else
            reader.NoteDropped();
    }
    // Replaces what an earlier reading kept, with null if nothing unknown came up this time.
    if (m_Kept)
        m_Kept->Members = unknown.empty() ? nullptr : std::make_shared<const Json>(std::move(unknown));
    // A member whose value is null still counts as present, because Find returns its address.
    for (const Field& field : m_Fields) {
        if (!json.Find(field.Name)) {
            const Reader::Step step(reader, field.Name);
            field.Type->ReadAbsent(field.Value, field.Name, reader);
        }
    }
}

Json FieldList::Write(Writer& writer) const
{
    Json::Object members;
    members.reserve(m_Fields.size());
    for (const Field& field : m_Fields)
        members.push_back({std::string(field.Name), field.Type->Write(field.Value, writer)});
    // Kept members follow the known fields, wherever they stood in the data.
    if (m_Kept && m_Kept->Members)
        members.insert(members.end(), m_Kept->Members->Members().begin(), m_Kept->Members->Members().end());
    if (!writer.NewField.empty())
        members.push_back({writer.NewField, writer.NewField});
    return members;
}

} // namespace Engine
