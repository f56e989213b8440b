/*
 * Fills the placeholders of a format text with arguments, each written by its own pattern.
 * FormatList finds the braces, FillPlaceholder splits what is between them into index, width and
 * pattern, and ValueWriter writes the value by its type. Numbers with a pattern become a Decimal
 * and are rounded as text, so binary fractions do not disturb the result. A placeholder or number
 * pattern that makes no sense ends in a FormatError.
 */
#include "engine/core/Format.h"

#include "engine/core/ParseInteger.h"
#include "engine/core/Utf8.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace Engine {
namespace {

constexpr size_t None = std::string_view::npos;
constexpr int MostDecimals = 99;
constexpr int WidestField = 1000;

// The digits that each type can be trusted with. Rounding from them shows 2.675 as 2.68, as its author meant.
constexpr int FloatDigits = 7;
constexpr int DoubleDigits = 15;

// A number as 0.Digits times ten to the power of Point.
struct Decimal {
    bool Negative = false;
    std::string Digits;
    // 12.5 has the digits 125 and Point 2; 0.05 has the digit 5 and Point -1.
    int Point = 0;
};

// How a pattern wants a number written.
struct NumberStyle {
    int WholeDigits = 1;
    int LeastDecimals = 0;
    int MostDecimals = 0;
    bool Grouped = false;
    bool Percent = false;
    // Prefix and Suffix may point into the pattern, which must outlive the style.
    std::string_view Prefix;
    std::string_view Suffix;
};

Decimal ToDecimal(int64_t value)
{
    // The sign is cut from the text because the lowest int64_t has no positive counterpart to
    // negate it to.
    std::string digits = std::to_string(value).substr(value < 0 ? 1 : 0);
    const int point = static_cast<int>(digits.size());
    return {value < 0, std::move(digits), point};
}

Decimal ToDecimal(double value, int significantDigits)
{
    // Needs a finite value and at least two significant digits, since the code below skips a
    // decimal point after the first digit. The exponent grows by one because Decimal puts its
    // point before that digit.
    const std::string scientific = fmt::format("{:.{}e}", std::abs(value), significantDigits - 1);
    const size_t exponent = scientific.find('e');
    return {value < 0, scientific[0] + scientific.substr(2, exponent - 2),
            std::stoi(scientific.substr(exponent + 1)) + 1};
}

// Gives the digits of the rounded number times ten to the power of `decimals`.
std::string RoundedDigits(const Decimal& number, int decimals)
{
    const int kept = number.Point + decimals;
    if (kept < 0)
        return {};
    // The leading zero gives a carry somewhere to go, so 999 can become 1000. For 2.675 with two
    // decimals, kept is 3 and the text is cut to 02675; the last 5 raises the 7, which leaves 268.
    // A number that rounds to zero gives an empty string.
    std::string digits = '0' + number.Digits;
    digits.resize(kept + 2, '0');
    const bool roundsUp = digits.back() >= '5';
    digits.pop_back();
    if (roundsUp) {
        const size_t raised = digits.find_last_not_of('9');
        ++digits[raised];
        std::fill(digits.begin() + raised + 1, digits.end(), '0');
    }
    return digits.erase(0, digits.find_first_not_of('0'));
}

std::optional<NumberStyle> LetterStyle(std::string_view pattern)
{
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(pattern[0])));
    // Without a count, D means one digit and the others two decimals. A pattern that fails the
    // test below is tried as a picture instead.
    const std::optional<int> count = pattern.size() > 1 ? ParseInteger(pattern.substr(1)) : letter == 'D' ? 1 : 2;
    if (!count || *count < 0 || *count > MostDecimals || std::string_view("DFNP").find(letter) == None)
        return std::nullopt;
    if (letter == 'D')
        return NumberStyle{.WholeDigits = std::max(*count, 1)};
    return NumberStyle{.LeastDecimals = *count,
                       .MostDecimals = *count,
                       .Grouped = letter != 'F',
                       .Percent = letter == 'P',
                       .Suffix = letter == 'P' ? "%" : ""};
}

NumberStyle PictureStyle(std::string_view pattern)
{
    // In "$#,##0.0# kg" the picture is "#,##0.0#", with "$" before it and " kg" after it. A 0 is a
    // digit that is always written, and a # after the point one that is dropped when it is a
    // trailing zero.
    const size_t first = pattern.find_first_of("0#.");
    const size_t last = pattern.find_last_of("0#");
    if (last == None)
        throw FormatError(fmt::format("'{}' is no number pattern.", pattern));
    const std::string_view picture = pattern.substr(first, last + 1 - first);
    const std::string_view whole = picture.substr(0, picture.find('.'));
    const std::string_view decimals = picture.substr(std::min(whole.size() + 1, picture.size()));
    return {.WholeDigits = static_cast<int>(std::ranges::count(whole, '0')),
            .LeastDecimals = static_cast<int>(std::ranges::count(decimals, '0')),
            .MostDecimals = static_cast<int>(decimals.size()),
            .Grouped = whole.find(',') != None,
            .Percent = pattern.find('%') != None,
            .Prefix = pattern.substr(0, first),
            .Suffix = pattern.substr(last + 1)};
}

std::string Write(Decimal number, std::string_view pattern)
{
    const std::optional<NumberStyle> letterStyle = LetterStyle(pattern);
    const NumberStyle style = letterStyle ? *letterStyle : PictureStyle(pattern);
    // Moving the point multiplies by 100 without any rounding.
    if (style.Percent)
        number.Point += 2;

    const std::string rounded = RoundedDigits(number, style.MostDecimals);
    // Padding guarantees enough digits to split: 0.05 with two decimals arrives as "5", becomes
    // "005" and splits into "0" and "05".
    const std::string digits = fmt::format("{:0>{}}", rounded, style.WholeDigits + style.MostDecimals);
    std::string whole = digits.substr(0, digits.size() - style.MostDecimals);
    std::string decimals = digits.substr(whole.size());
    while (std::ssize(decimals) > style.LeastDecimals && decimals.back() == '0')
        decimals.pop_back();
    if (style.Grouped)
        for (auto comma = std::ssize(whole) - 3; comma > 0; comma -= 3)
            whole.insert(comma, 1, ',');

    // An empty rounded text means zero, so -0.001 with two decimals is written "0.00" without a
    // minus. The sign stands before the prefix.
    return fmt::format("{}{}{}{}{}{}", number.Negative && !rounded.empty() ? "-" : "", style.Prefix, whole,
                       decimals.empty() ? "" : ".", decimals, style.Suffix);
}

std::string WriteReal(double value, int significantDigits, std::string_view pattern)
{
    // Infinities and NaN ignore the pattern; ToDecimal could not find an exponent in them.
    if (!std::isfinite(value))
        return std::isnan(value) ? "NaN" : value < 0 ? "-Infinity" : "Infinity";
    // The test for zero also takes the minus off a negative zero.
    if (pattern.empty())
        return value == 0 ? "0" : fmt::format("{:.{}G}", value, significantDigits);
    return Write(ToDecimal(value, significantDigits), pattern);
}

struct ValueWriter {
    std::string_view Pattern;

    std::string operator()(int64_t value) const
    {
        return Pattern.empty() ? std::to_string(value) : Write(ToDecimal(value), Pattern);
    }
    std::string operator()(float value) const { return WriteReal(value, FloatDigits, Pattern); }
    std::string operator()(double value) const { return WriteReal(value, DoubleDigits, Pattern); }
    std::string operator()(std::string_view text) const { return std::string(text); }
    std::string operator()(DateTime value) const { return value.ToString(Pattern); }
    std::string operator()(TimeSpan value) const { return value.ToString(Pattern); }
};

// Takes the text between the braces; gives nothing when it is malformed or names no argument.
std::optional<std::string> FillPlaceholder(std::string_view placeholder, std::span<const FormatArgument> arguments)
{
    // The first colon ends the head, so a pattern may hold colons and commas of its own, as in
    // "0,-8:HH:mm".
    const size_t colon = placeholder.find(':');
    const std::string_view head = placeholder.substr(0, colon);
    const size_t comma = head.find(',');
    const std::optional<int> index = ParseInteger(head.substr(0, comma));
    const std::optional<int> width = comma == None ? 0 : ParseInteger(head.substr(comma + 1));
    if (!index || *index < 0 || *index >= std::ssize(arguments) || !width || *width < -WidestField ||
        *width > WidestField)
        return std::nullopt;

    const std::string text = arguments[*index].ToString(colon == None ? "" : placeholder.substr(colon + 1));
    // Text wider than the field is kept whole. A negative width puts the padding after the text.
    const std::string padding(std::max(0, std::abs(*width) - static_cast<int>(Utf8::Length(text))), ' ');
    return *width < 0 ? text + padding : padding + text;
}

} // namespace

std::string FormatArgument::ToString(std::string_view pattern) const
{
    return std::visit(ValueWriter{pattern}, m_Value);
}

std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments)
{
    std::string text;
    for (size_t i = 0; i < format.size(); ++i) {
        const char character = format[i];
        if (character != '{' && character != '}') {
            // A doubled brace stands for one, and the increment skips its twin.
            text += character;
        } else if (format.substr(i + 1).starts_with(character)) {
            text += format[++i];
        } else {
            const size_t end = format.find('}', i);
            // When end equals i, the character is a closing brace that nothing opened.
            const std::optional<std::string> filled =
                end == None || end == i ? std::nullopt : FillPlaceholder(format.substr(i + 1, end - i - 1), arguments);
            if (!filled)
                throw FormatError(fmt::format("The format '{}' does not fit {} arguments.", format, arguments.size()));
            text += *filled;
            i = end;
        }
    }
    return text;
}

} // namespace Engine
