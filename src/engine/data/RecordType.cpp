/*
 * Keeps one table of registered types and finds them by name or by C++ type. Both indexes lead to
 * the same stored copy.
 */
#include "engine/data/RecordType.h"

#include <fmt/format.h>

#include <map>
#include <stdexcept>
#include <unordered_map>

namespace Engine {
namespace {

struct Registry {
    // The key is a view, so the characters of a type's name must outlive the table.
    std::map<std::string_view, RecordType> ByName;
    // Points into `ByName`, whose nodes stay put as others are added.
    std::unordered_map<std::type_index, const RecordType*> ByType;
};

Registry& Types()
{
    // Never destroyed, so pointers to its entries hold even while other static objects are being
    // destroyed.
    static Registry& registry = *new Registry;
    return registry;
}

} // namespace

void RecordType::Register(const RecordType& type)
{
    // A second registration of a name keeps the first entry, and throws only if the C++ type
    // differs.
    const auto [entry, isNew] = Types().ByName.emplace(type.Name, type);
    if (!isNew && entry->second.Type != type.Type)
        throw std::logic_error(fmt::format("Two types are registered as '{}'", type.Name));
    Types().ByType.emplace(type.Type, &entry->second);
}

const RecordType* RecordType::Find(std::string_view name)
{
    const auto found = Types().ByName.find(name);
    return found == Types().ByName.end() ? nullptr : &found->second;
}

const RecordType* RecordType::Find(std::type_index type)
{
    const auto found = Types().ByType.find(type);
    return found == Types().ByType.end() ? nullptr : found->second;
}

const RecordType& RecordType::Of(std::type_index type)
{
    const RecordType* found = Find(type);
    if (!found)
        throw std::logic_error(fmt::format("The type {} is missing from REGISTER_TYPES", type.name()));
    return *found;
}

std::vector<const RecordType*> RecordType::All()
{
    std::vector<const RecordType*> types;
    for (const auto& [name, type] : Types().ByName)
        types.push_back(&type);
    return types;
}

} // namespace Engine
