#pragma once

#include "config/ConfigDocument.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace Gloamrun {

// A spot in a database's data, at which a rule can report. It need not exist: a field may be left at its default.
class Place {
public:
    Place(const ConfigDocument& document, std::vector<std::string>& findings);

    Place operator[](std::string_view field) const;
    Place operator[](size_t index) const;

    // Null where the data leaves it out.
    const Json& Data() const { return *m_Data; }

    void Report(std::string_view reason) const;
    // Reports unless the condition holds, which it returns.
    bool Expect(bool condition, std::string_view reason) const;

    // Visits every object at or below this place.
    void ForEachObject(const std::function<void(const Place&)>& visit) const;

private:
    Place Below(std::string path, const Json& data) const;

    const ConfigDocument* m_Document;
    std::vector<std::string>* m_Findings;
    const Json* m_Data;
    std::string m_Path;
};

// A record with its place.
template <class T>
struct Placed {
    const T& Value;
    Place At;
};

// For `for (const auto& [unit, at] : Each(units.Zombies, place["Zombies"]))`.
template <class T>
std::vector<Placed<T>> Each(const std::vector<T>& list, const Place& at)
{
    std::vector<Placed<T>> items;
    for (size_t i = 0; i < list.size(); ++i)
        items.push_back({list[i], at[i]});
    return items;
}

// Reports a value that it has seen before.
class UniqueValues {
public:
    void Add(const std::string& value, const Place& at);
    void Add(int value, const Place& at) { Add(std::to_string(value), at); }

private:
    std::set<std::string> m_Seen;
};

} // namespace Gloamrun
