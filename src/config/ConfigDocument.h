#pragma once

#include "engine/data/Json.h"
#include "engine/data/Record.h"
#include "game/Gloamrun.h"

#include <map>
#include <memory>
#include <span>

namespace Engine {
struct ContentFile;
}

namespace Gloamrun {

// The data of one database, joined from its files and with its bases worked in (see docs/configuration.md).
// It remembers which file each piece came from.
class ConfigDocument {
public:
    // The files below config/<set>/, by the name of their database.
    static std::map<std::string, std::vector<const ContentFile*>> FilesOfSet(const std::string& set);

    // Throws `DataError`.
    ConfigDocument(std::string name, std::span<const ContentFile* const> files);

    const Json& Data() const { return m_Data; }

    // Throws `DataError` with a line for each bad field.
    std::shared_ptr<Record> Read() const;

    // Rewrites a message that begins with a place in the joined data, such as "Configs[3].Name: ...", to begin with the
    // file and the place in that file.
    std::string Locate(std::string_view message) const;

private:
    struct Origin {
        std::string File;
        std::string Place;
    };

    void Join(Json& target, const Json& source, const std::string& place, const Origin& origin);
    void Insert(Json record, const std::string& file);
    void CollectBases(const Json& value, const std::string& place);
    void ApplyBases(Json& value, const std::string& place, int depth) const;
    [[noreturn]] void Fail(const std::string& place, std::string_view reason) const;

    std::string m_Name;
    Json m_Data;
    Json m_Bases;
    std::map<std::string, Origin, std::less<>> m_Origins;
};

// The place of a member or an item of what stands at `place`.
std::string PlaceBelow(const std::string& place, std::string_view key);
std::string PlaceBelow(const std::string& place, size_t index);

} // namespace Gloamrun
