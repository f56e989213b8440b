/*
 * Builds one database's JSON from several files and turns it into a typed record. Whole files are
 * joined first, then files that hold a single record are put into the lists they name, and last
 * the named bases are merged into the records that refer to them. Along the way a map ties places
 * in the joined data to the file and place they came from. Errors found later, in the bases or
 * while reading the fields, are translated through that map, so that they point to the file to be
 * edited.
 */
#include "config/ConfigDocument.h"

#include "engine/assets/ContentFiles.h"
#include "engine/data/Reader.h"
#include "engine/data/RecordType.h"

#include <fmt/format.h>

namespace Gloamrun {

namespace {

// Limits how many bases may be applied on the way down to a value, which also stops a base that
// refers to itself, directly or from within one of its members.
constexpr int LongestBaseChain = 16;

// The list at a place such as "Chapters[0].Levels", or null.
Json* FindList(Json& value, const std::string& place, std::string_view wanted)
{
    if (place == wanted)
        return value.IsArray() ? &value : nullptr;
    // Skips branches that cannot lead to the wanted place: for "Chapters[0].Levels" the search
    // enters "Chapters" and "Chapters[0]" but not "Chapters[1]". The pointer that results leads
    // into the data itself and must be used before the lists around it change.
    if (!wanted.starts_with(place))
        return nullptr;
    Json* found = nullptr;
    for (size_t i = 0; !found && i < value.Items().size(); ++i)
        found = FindList(value.EditItems()[i], PlaceBelow(place, i), wanted);
    for (size_t i = 0; !found && i < value.Members().size(); ++i) {
        Json::Member& member = value.EditMembers()[i];
        found = FindList(member.Value, PlaceBelow(place, member.Key), wanted);
    }
    return found;
}

} // namespace

std::string PlaceBelow(const std::string& place, std::string_view key)
{
    return fmt::format("{}{}{}", place, place.empty() ? "" : ".", key);
}

std::string PlaceBelow(const std::string& place, size_t index)
{
    return fmt::format("{}[{}]", place, index);
}

std::map<std::string, std::vector<const ContentFile*>> ConfigDocument::FilesOfSet(const std::string& set)
{
    const std::string folder = set + "/";
    std::map<std::string, std::vector<const ContentFile*>> files;
    for (const ContentFile* file : ContentFiles::WithLabels({"Config", set}, ".json")) {
        // The label alone is not enough; the address must lie in the set's folder as well. The
        // next step of the address names the database: in the set "Common", both "Common/Weapons"
        // and "Common/Weapons/Guns" belong to "Weapons".
        if (!file->Address.starts_with(folder))
            continue;
        const std::string below = file->Address.substr(folder.size());
        files[below.substr(0, below.find('/'))].push_back(file);
    }
    return files;
}

ConfigDocument::ConfigDocument(std::string name, std::span<const ContentFile* const> files)
    : m_Name(std::move(name)), m_Data(Json::Object{})
{
    // Needs at least one file. The entry for the empty place is what ends the search in Locate
    // when nothing closer is known.
    m_Origins[""] = {files.front()->Name, ""};
    std::vector<std::pair<Json, std::string>> singleRecords;
    for (const ContentFile* file : files) {
        Json data = file->ReadJson();
        if (data.Find("$in"))
            singleRecords.emplace_back(std::move(data), file->Name);
        else
            Join(m_Data, data, "", {file->Name, ""});
    }
    // Single records wait until the other files are joined, since the list they name may come from
    // any of them. Bases are collected after that, so an inserted record can serve as a base too.
    for (auto& [record, file] : singleRecords)
        Insert(std::move(record), file);

    m_Bases = m_Data.Take("$bases");
    CollectBases(m_Data, "");
    ApplyBases(m_Data, "", 0);
}

void ConfigDocument::Join(Json& target, const Json& source, const std::string& place, const Origin& origin)
{
    // Lists are appended and objects joined member by member; anything else that two files both
    // give is an error, even when the values are equal. With three items already in "Configs", the
    // first item of the next file becomes "Configs[3]" and is remembered as that file's
    // "Configs[0]". The origin must be noted before the item is added, while the size is still its
    // index.
    if (target.IsArray() && source.IsArray()) {
        for (size_t i = 0; i < source.Items().size(); ++i) {
            m_Origins[PlaceBelow(place, target.Items().size())] = {origin.File, PlaceBelow(origin.Place, i)};
            target.EditItems().push_back(source.Items()[i]);
        }
        return;
    }
    if (!target.IsObject() || !source.IsObject())
        throw DataError(
            fmt::format("{}: {}: cannot be joined to the database's other files", origin.File, origin.Place));

    for (const auto& [key, value] : source.Members()) {
        const Origin below{origin.File, PlaceBelow(origin.Place, key)};
        if (Json* existing = target.Find(key)) {
            Join(*existing, value, PlaceBelow(place, key), below);
        } else {
            // Only the top of a newly added part is recorded; Locate finds what lies below by
            // climbing up to it.
            m_Origins[PlaceBelow(place, key)] = below;
            target.Set(key, value);
        }
    }
}

void ConfigDocument::Insert(Json record, const std::string& file)
{
    const std::string place = record.Take("$in").AsString();
    Json* list = FindList(m_Data, "", place);
    if (!list)
        throw DataError(fmt::format("{}: $in: there is no list \"{}\"", file, place));
    // The record is the whole file, so its place within that file is empty.
    m_Origins[PlaceBelow(place, list->Items().size())] = {file, ""};
    list->EditItems().push_back(std::move(record));
}

void ConfigDocument::CollectBases(const Json& value, const std::string& place)
{
    if (const Json* name = value.Find("$name")) {
        // Names found in the records share one namespace with the entries of "$bases". The stored
        // value keeps its own "$base", which ApplyBases resolves when the name is used.
        if (m_Bases.Find(name->AsString()))
            Fail(place, fmt::format("the name \"{}\" is taken", name->AsString()));
        m_Bases.Set(name->AsString(), value);
    }
    for (size_t i = 0; i < value.Items().size(); ++i)
        CollectBases(value.Items()[i], PlaceBelow(place, i));
    for (const auto& [key, member] : value.Members())
        CollectBases(member, PlaceBelow(place, key));
}

void ConfigDocument::ApplyBases(Json& value, const std::string& place, int depth) const
{
    // The value is merged onto a copy of its base. That copy can bring along a "$base" of its own,
    // so the loop runs until none is left. Depth is passed on by value: nested members count the
    // bases above them, but siblings do not add to each other.
    while (value.Find("$base")) {
        const std::string name = value.Take("$base").AsString();
        if (!m_Bases.Find(name))
            Fail(place, fmt::format("there is no base \"{}\"", name));
        if (++depth > LongestBaseChain)
            Fail(place, fmt::format("the base \"{}\" leads back to itself", name));
        Json merged = m_Bases[name];
        merged.Merge(value);
        value = std::move(merged);
    }

    if (value.IsObject()) {
        // Must follow the loop, because a merged base brings its "$name" with it.
        value.Take("$name");
        for (auto& [key, member] : value.EditMembers())
            ApplyBases(member, PlaceBelow(place, key), depth);
    }
    for (size_t i = 0; i < value.Items().size(); ++i) {
        // Readers walk lists of records without testing for null.
        if (value.Items()[i].IsNull())
            Fail(PlaceBelow(place, i), "a list cannot hold null");
        ApplyBases(value.EditItems()[i], PlaceBelow(place, i), depth);
    }
}

std::shared_ptr<Record> ConfigDocument::Read() const
{
    const RecordType* type = RecordType::Find(m_Name);
    if (!type)
        Fail("", fmt::format("there is no database \"{}\"", m_Name));

    std::shared_ptr<Record> database = type->Make();
    Reader reader(m_Name);
    type->Read(*database, m_Data, reader);

    // The reader's messages start with the name it was given; this prefix is cut off because
    // Locate expects a place first. The errors are gathered so that one exception reports them
    // together.
    const size_t sourceLength = (m_Name + ": ").size();
    std::vector<std::string> errors;
    for (const std::string& error : reader.Errors())
        errors.push_back(Locate(error.substr(sourceLength)));
    if (!errors.empty())
        throw DataError(fmt::format("{}", fmt::join(errors, "\n")));
    return database;
}

std::string ConfigDocument::Locate(std::string_view message) const
{
    std::string_view place = message.substr(0, message.find(':'));
    // Drops the last step until a recorded place is left. If "Configs[3]" came from "Configs[0]"
    // of Guns.json, then "Configs[3].Name: bad" climbs one step and becomes "Guns.json:
    // Configs[0].Name: bad".
    while (!m_Origins.contains(place)) {
        const size_t lastStep = place.find_last_of(".[");
        place = place.substr(0, lastStep == std::string_view::npos ? 0 : lastStep);
    }
    const Origin& origin = m_Origins.find(place)->second;
    std::string located = origin.Place + std::string(message.substr(place.size()));
    // When the origin's place is empty, the rest begins with a separator, as in ".Name: bad",
    // which is removed here.
    located.erase(0, located.find_first_not_of(".: "));
    return fmt::format("{}: {}", origin.File, located);
}

void ConfigDocument::Fail(const std::string& place, std::string_view reason) const
{
    throw DataError(Locate(fmt::format("{}: {}", place, reason)));
}

} // namespace Gloamrun
