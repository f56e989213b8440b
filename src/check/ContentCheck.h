#pragma once

#include "check/Place.h"
#include "engine/data/RecordType.h"

#include <fmt/format.h>

#include <map>
#include <typeindex>

namespace Gloamrun {

// Reads all the mounted content and runs every `ContentRule` over it.
class ContentCheck {
public:
    // Each finding reads "file: field: reason".
    static std::vector<std::string> Run();

    // A rule that asks for a database which did not load ends there; that fault has been reported already.
    template <class T>
    Placed<T> Database()
    {
        const Loaded& loaded = Require(typeid(T));
        return {static_cast<const T&>(*loaded.Database), Place(loaded.Document, m_Findings)};
    }

    template <class T>
    const T& Get()
    {
        return Database<T>().Value;
    }

    // Visits every object in the data of every database, for what may stand anywhere: rewards, effects, story events.
    void ForEachObject(const std::function<void(const Place&)>& visit);
    // The same for the objects of one "$type".
    void ForEachOfType(std::string_view type, const std::function<void(const Place&)>& visit);

    // For content outside the databases.
    void Report(std::string_view file, std::string_view field, std::string_view reason);
    // Reports each error that the work logs or throws. Those of loaders name their file and field themselves.
    void ReportErrorsOf(const std::function<void()>& work);

private:
    struct Loaded {
        ConfigDocument Document;
        std::shared_ptr<Record> Database;
    };

    void LoadDatabases();
    void RunRules();
    const Loaded& Require(std::type_index type) const;

    std::map<std::string, Loaded, std::less<>> m_Databases;
    std::vector<std::string> m_Findings;
};

// Adds a rule to the check, at namespace scope in a file of check/rules: `const ContentRule skins(CheckSkins);`
struct ContentRule {
    using Function = void (*)(ContentCheck& check);

    explicit ContentRule(Function rule);
};

} // namespace Gloamrun
