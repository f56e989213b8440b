/*
 * Walks a database's JSON and spells out the path of each step, so that a finding can say where it
 * belongs. A place is a small copy that points to the document, its data and the caller's list of
 * findings, all of which must outlive it.
 */
#include "check/Place.h"

#include <fmt/format.h>

namespace Gloamrun {

Place::Place(const ConfigDocument& document, std::vector<std::string>& findings)
    : m_Document(&document), m_Findings(&findings), m_Data(&document.Data())
{
}

Place Place::operator[](std::string_view field) const
{
    return Below(PlaceBelow(m_Path, field), Data()[field]);
}

Place Place::operator[](size_t index) const
{
    // Static, because the returned place keeps a pointer to it. With three items, index 3 leads
    // here.
    static const Json absent;
    return Below(PlaceBelow(m_Path, index), index < Data().Items().size() ? Data().Items()[index] : absent);
}

Place Place::Below(std::string path, const Json& data) const
{
    Place below = *this;
    below.m_Path = std::move(path);
    below.m_Data = &data;
    return below;
}

void Place::Report(std::string_view reason) const
{
    m_Findings->push_back(m_Document->Locate(fmt::format("{}: {}", m_Path, reason)));
}

bool Place::Expect(bool condition, std::string_view reason) const
{
    if (!condition)
        Report(reason);
    return condition;
}

void Place::ForEachObject(const std::function<void(const Place&)>& visit) const
{
    if (Data().IsObject())
        visit(*this);
    for (size_t i = 0; i < Data().Items().size(); ++i)
        (*this)[i].ForEachObject(visit);
    // An object is visited before what it holds; plain values are skipped, as no object lies below
    // them.
    for (const Json::Member& member : Data().Members()) {
        if (member.Value.IsObject() || member.Value.IsArray())
            (*this)[member.Key].ForEachObject(visit);
    }
}

void UniqueValues::Add(const std::string& value, const Place& at)
{
    // An empty value is reported as empty and not remembered, so two of them do not count as a
    // duplicate.
    if (at.Expect(!value.empty(), "must not be empty"))
        at.Expect(m_Seen.insert(value).second, fmt::format("{} is used twice", value));
}

} // namespace Gloamrun
