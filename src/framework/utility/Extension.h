#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/OrderedMap.h"
#include "framework/utility/Random.h"

#include <memory>
#include <ranges>
#include <string>

// Small operations on lists, maps, dates and ranges.
namespace QuorvexFramework::Extension {

// The element at `randomValue` modulo the count. Both forms throw for an empty list.
template <class List>
auto& GetRandom(List& list, int randomValue)
{
    return list.at(list.empty() ? 0 : randomValue % std::ssize(list));
}

template <class List>
auto& GetRandom(List& list)
{
    return list.at(Utility::Random::GetRandom(static_cast<int>(list.size())));
}

// A missing key gives zero or null.
template <class Key, class Value>
Value Get(const OrderedMap<Key, Value>& dictionary, const std::type_identity_t<Key>& key)
{
    return dictionary.GetOr(key);
}

template <class Key, std::integral Value>
void Append(OrderedMap<Key, Value>& dictionary, const std::type_identity_t<Key>& key, std::type_identity_t<Value> value)
{
    dictionary[key] += value;
}

// The elements of a range of pointers that are a `Result`, as plain pointers.
template <class Result, class Pointers>
std::vector<Result*> TakeWhileType(const Pointers& source)
{
    std::vector<Result*> matches;
    for (const auto& pointer : source) {
        if (auto* match = dynamic_cast<Result*>(std::to_address(pointer)))
            matches.push_back(match);
    }
    return matches;
}

// An enumeration has labels when a function `EnumLabels(Enum)` beside it gives them as pairs of value and label.
template <class Enum>
std::optional<std::string> GetEnumLabel(Enum value)
{
    if constexpr (requires { EnumLabels(value); }) {
        for (const auto& [member, label] : EnumLabels(value)) {
            if (member == value)
                return std::string(label);
        }
    }
    return std::nullopt;
}

// Whether `earlier` lies on any calendar day before that of `now`.
bool IsYesterday(DateTime now, DateTime earlier);

// Throws std::invalid_argument for any form but "yyyy-MM-dd".
DateTime DateTimeParseYYYY_MM_DD(std::string_view value);

// A range runs from its x to its y, both included. `percent` picks a point of it in place of a random draw.
int Random(Int2 range);
int Random(Int2 range, int percent);
float Random(Vec2 range);
float Random(Vec2 range, int percent);

template <class Range, class Number>
bool IsInRange(Range range, Number value)
{
    return range.x <= value && value <= range.y;
}

// "#rrggbb"
std::string ToHex(Color color);

} // namespace QuorvexFramework::Extension
