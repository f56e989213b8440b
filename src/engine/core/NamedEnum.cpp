/*
 * Builds an enumeration's name table from the text of its declaration, then finds entries by value
 * or by name with a linear search. The entries hold views into that text, so it must outlive the
 * table.
 */
#include "engine/core/NamedEnum.h"

#include <algorithm>

namespace Engine {
namespace {

std::string_view TrimSpaces(std::string_view text)
{
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    // When there is nothing but spaces, npos + 1 wraps to 0 and the result is empty.
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

} // namespace

std::string_view TakeListItem(std::string_view& list)
{
    const size_t comma = list.find(',');
    const std::string_view item = list.substr(0, comma);
    list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
    return TrimSpaces(item);
}

EnumTable::EnumTable(std::string_view typeName, std::string_view declaration) : m_TypeName(typeName)
{
    int next = 0;
    for (auto item = TakeListItem(declaration); !item.empty(); item = TakeListItem(declaration)) {
        const size_t equals = item.find('=');
        // Base 0 also accepts hexadecimal. The list "Once = 1, Loop, PingPong = 4" gives 1, 2 and
        // 4, as next++ counts on from the last value.
        if (equals != std::string_view::npos)
            next = std::stoi(std::string(item.substr(equals + 1)), nullptr, 0);
        m_Entries.push_back({TrimSpaces(item.substr(0, equals)), next++});
    }
}

const EnumTable::Entry* EnumTable::Find(int value) const
{
    // Of several names for one value, the first declared wins.
    const auto found = std::ranges::find(m_Entries, value, &Entry::Value);
    return found == m_Entries.end() ? nullptr : &*found;
}

const EnumTable::Entry* EnumTable::Find(std::string_view name) const
{
    const auto found = std::ranges::find(m_Entries, name, &Entry::Name);
    return found == m_Entries.end() ? nullptr : &*found;
}

std::string EnumTable::NameOf(int value) const
{
    const Entry* entry = Find(value);
    return entry ? std::string(entry->Name) : std::to_string(value);
}

} // namespace Engine
