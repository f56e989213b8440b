#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Declares an `enum class` whose names are known at run time, at namespace scope:
//     NAMED_ENUM(WrapMode, Once = 1, Loop, PingPong = 4);
// A value that is written out must be a plain number.
#define NAMED_ENUM(Name, ...)                                                                                          \
    enum class Name : int { __VA_ARGS__ };                                                                             \
    [[maybe_unused]] inline const ::Engine::EnumTable& EnumTableOf(Name)                                               \
    {                                                                                                                  \
        static const ::Engine::EnumTable& table = *new ::Engine::EnumTable(#Name, #__VA_ARGS__);                       \
        return table;                                                                                                  \
    }                                                                                                                  \
    static_assert(true)

namespace Engine {

// The names and values of one enumeration, in the order of its declaration.
class EnumTable {
public:
    struct Entry {
        std::string_view Name;
        int Value = 0;
    };

    EnumTable(std::string_view typeName, std::string_view declaration);

    std::string_view TypeName() const { return m_TypeName; }
    std::span<const Entry> Entries() const { return m_Entries; }
    const Entry* Find(int value) const;
    const Entry* Find(std::string_view name) const;

    // A value without a name gives its number.
    std::string NameOf(int value) const;

private:
    std::string_view m_TypeName;
    std::vector<Entry> m_Entries;
};

template <class T>
concept NamedEnum = requires(T value)
{
    EnumTableOf(value);
};

template <NamedEnum T>
std::string EnumName(T value)
{
    return EnumTableOf(value).NameOf(static_cast<int>(value));
}

template <NamedEnum T>
std::optional<T> ParseEnum(std::string_view name)
{
    const EnumTable::Entry* entry = EnumTableOf(T{}).Find(name);
    return entry ? std::optional(static_cast<T>(entry->Value)) : std::nullopt;
}

template <NamedEnum T>
std::vector<T> EnumValues()
{
    std::vector<T> values;
    for (const EnumTable::Entry& entry : EnumTableOf(T{}).Entries())
        values.push_back(static_cast<T>(entry.Value));
    return values;
}

// Takes the first item off a comma-separated list, as the preprocessor spells a macro's arguments.
std::string_view TakeListItem(std::string_view& list);

} // namespace Engine
