#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace Engine {

// Nothing unless the whole text is a decimal number that fits.
template <std::integral T = int>
std::optional<T> ParseInteger(std::string_view text)
{
    T number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

} // namespace Engine
