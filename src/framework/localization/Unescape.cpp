/*
 * Copies text while replacing each backslash escape by its character in UTF-8. Unescape finds the
 * backslashes and hands the remainder to TakeEscape, which picks a reader by the next character.
 * The readers share one view and advance it past what they consume, and an empty result means a
 * malformed escape, which Unescape turns into an exception.
 */
#include "framework/localization/Unescape.h"

#include "engine/core/Utf8.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <optional>
#include <stdexcept>

namespace QuorvexFramework {
namespace {

// Paired by position with the string below, so both must change together: "t" is at index 2, and
// so is the tab.
constexpr std::string_view NamedEscapes = "nrtfvabe";
constexpr std::string_view NamedCharacters = "\n\r\t\f\v\a\b\x1B";
constexpr int SurrogateBits = 10;

// Each of these takes what it reads off the front of `rest`.
std::optional<char32_t> TakeNumber(std::string_view& rest, size_t leastDigits, size_t mostDigits, int base)
{
    // The cut stops the number at mostDigits, and parsing ends sooner at a character that is no
    // digit. With a limit of 3, octal "1012" reads 101, the letter A, and leaves "2".
    const std::string_view digits = rest.substr(0, mostDigits);
    uint32_t number = 0;
    const size_t length = std::from_chars(digits.begin(), digits.end(), number, base).ptr - digits.begin();
    rest.remove_prefix(length);
    return length >= leastDigits ? std::optional<char32_t>(number) : std::nullopt;
}

// A character beyond U+FFFF is written as two escapes, its UTF-16 surrogates.
std::optional<char32_t> TakeUnicode(std::string_view& rest)
{
    const std::optional<char32_t> high = TakeNumber(rest, 4, 4, 16);
    if (!high || *high < 0xD800 || *high > 0xDBFF || !rest.starts_with("\\u"))
        return high;
    rest.remove_prefix(2);
    const std::optional<char32_t> low = TakeNumber(rest, 4, 4, 16);
    if (!low || *low < 0xDC00 || *low > 0xDFFF)
        return std::nullopt;
    // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200, which is U+1F600.
    return 0x10000 + ((*high - 0xD800) << SurrogateBits) + (*low - 0xDC00);
}

std::optional<char32_t> TakeControl(std::string_view& rest)
{
    // The end of the text becomes 0, which fails the range test below.
    const int letter = rest.empty() ? 0 : std::toupper(static_cast<unsigned char>(rest[0]));
    if (letter < '@' || letter > '_')
        return std::nullopt;
    rest.remove_prefix(1);
    // "A" gives 1 and "j", raised to upper case, gives 10, a line feed.
    return letter - '@';
}

std::optional<char32_t> TakeEscape(std::string_view& rest)
{
    if (rest.empty())
        return std::nullopt;
    // Three octal digits can exceed a byte, so 777, which is 511, is cut to 255.
    if (rest[0] >= '0' && rest[0] <= '7')
        return *TakeNumber(rest, 1, 3, 8) & 0xFF;

    size_t length = 0;
    const char32_t kind = Engine::Utf8::Next(rest, length);
    rest.remove_prefix(length);
    // The bound comes first because isalnum is only defined for values that fit an unsigned char.
    if (kind >= 0x80 || !std::isalnum(static_cast<int>(kind)))
        return kind;
    if (kind == 'x')
        return TakeNumber(rest, 2, 2, 16);
    if (kind == 'u')
        return TakeUnicode(rest);
    if (kind == 'c')
        return TakeControl(rest);
    const size_t named = NamedEscapes.find(static_cast<char>(kind));
    return named == std::string_view::npos ? std::nullopt : std::optional<char32_t>(NamedCharacters[named]);
}

} // namespace

std::string Unescape(std::string_view text)
{
    std::string result;
    std::string_view rest = text;
    for (size_t backslash; (backslash = rest.find('\\')) != std::string_view::npos;) {
        result += rest.substr(0, backslash);
        // The search resumes after the whole escape, so in two backslashes and an n the second
        // backslash is taken as a character and the n stays a letter.
        rest.remove_prefix(backslash + 1);
        const std::optional<char32_t> character = TakeEscape(rest);
        if (!character)
            throw std::invalid_argument(fmt::format("Unrecognized escape sequence in '{}'.", text));
        Engine::Utf8::Append(result, *character);
    }
    return result += rest;
}

} // namespace QuorvexFramework
