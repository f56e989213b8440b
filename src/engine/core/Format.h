#pragma once

#include "engine/core/DateTime.h"

#include <array>
#include <concepts>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

// A malformed format text, or a placeholder without an argument.
struct FormatError : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

// One value to show. It only refers to a text, so it must not outlive the call that it is made for.
class FormatArgument {
public:
    template <std::integral Integer>
    FormatArgument(Integer value) : m_Value(static_cast<int64_t>(value))
    {
    }
    FormatArgument(bool value) : m_Value(value ? "True" : "False") {}
    FormatArgument(float value) : m_Value(value) {}
    FormatArgument(double value) : m_Value(value) {}
    FormatArgument(const char* text) : m_Value(text ? text : "") {}
    FormatArgument(std::string_view text) : m_Value(text) {}
    FormatArgument(const std::string& text) : m_Value(std::string_view(text)) {}
    FormatArgument(DateTime value) : m_Value(value) {}
    FormatArgument(TimeSpan value) : m_Value(value) {}

    std::string ToString(std::string_view pattern) const;

private:
    std::variant<int64_t, float, double, std::string_view, DateTime, TimeSpan> m_Value;
};

// Shows one value. Dates take the patterns of DateTime::ToString; numbers, which round half away from zero, take
//   F2 fixed decimals   N0 with thousands separators   P1 as a percentage   D3 padded with zeros
//   pictures: 0 is a digit, # a digit unless it is a needless zero, a comma asks for separators ("00", "#,##0.#").
inline std::string FormatValue(const FormatArgument& value, std::string_view pattern = {})
{
    return value.ToString(pattern);
}

std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments);

// Fills the placeholders "{index[,width][:pattern]}" of a text that is only known at run time, such as a translation.
// A negative width aligns left; "{{" and "}}" are braces.
template <class... Args>
std::string Format(std::string_view format, const Args&... arguments)
{
    return FormatList(format, std::array<FormatArgument, sizeof...(Args)>{FormatArgument(arguments)...});
}

} // namespace Engine
