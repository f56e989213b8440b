/*
 * Cuts a line into words and hands them out from the front by advancing an index. Taking a word
 * goes through Peek, which fails at the end of the line, while keyword tests go through IsNext,
 * which answers false there.
 */
#include "Words.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iomanip>
#include <sstream>

namespace Playtest {

Words Words::Split(std::string_view line)
{
    Words words;
    std::istringstream stream{std::string(line)};
    // Skipping spaces first lets trailing ones end the loop. A '#' inside a word, as in a#b, stays
    // part of it.
    while (!(stream >> std::ws).eof() && stream.peek() != '#') {
        Word word{.IsQuoted = stream.peek() == '"'};
        // Without an opening quote this reads up to the next space; within quotes, a backslash
        // escapes the next character.
        if (!(stream >> std::quoted(word.Text)))
            Fail("a quote is not closed");
        words.m_Words.push_back(std::move(word));
    }
    return words;
}

const std::string& Words::Peek() const
{
    if (IsEmpty())
        Fail("the line ends too early");
    return m_Words[m_Next].Text;
}

std::string Words::Take()
{
    const std::string& word = Peek();
    ++m_Next;
    return word;
}

double Words::TakeNumber()
{
    const std::string word = Take();
    const std::optional<double> number = ParseNumber(word);
    if (!number)
        Fail("\"{}\" is not a number", word);
    return *number;
}

bool Words::TakeIf(std::string_view keyword)
{
    if (!IsNext(keyword))
        return false;
    ++m_Next;
    return true;
}

void Words::Require(std::string_view keyword)
{
    if (!TakeIf(keyword))
        Fail("\"{}\" is missing", keyword);
}

Words Words::TakeUntilAny(std::initializer_list<std::string_view> keywords)
{
    Words taken;
    // If no keyword follows, this takes the rest of the line.
    while (!IsEmpty() && std::ranges::none_of(keywords, [this](std::string_view keyword) { return IsNext(keyword); }))
        taken.m_Words.push_back(m_Words[m_Next++]);
    return taken;
}

void Words::RequireEnd() const
{
    if (!IsEmpty())
        Fail("\"{}\" is a word too many", Peek());
}

bool Words::IsNext(std::string_view keyword) const
{
    return !IsEmpty() && !m_Words[m_Next].IsQuoted && Peek() == keyword;
}

std::optional<double> ParseNumber(std::string_view text)
{
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // "5x" parses as 5 but stops before the end, and from_chars accepts "inf", so each needs its
    // own check.
    return error == std::errc() && end == text.end() && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

} // namespace Playtest
