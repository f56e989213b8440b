#pragma once

#include <fmt/format.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Playtest {

// Ends the playtest with this reason.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args)
{
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

// The words of a script's line, which a step takes from the front. Taking what is not there fails the playtest.
class Words {
public:
    // Spaces separate words, except between double quotes; a '#' that begins a word begins a comment.
    static Words Split(std::string_view line);

    bool IsEmpty() const { return m_Next == m_Words.size(); }
    const std::string& Peek() const;

    std::string Take();
    double TakeNumber();
    // Takes the next word only if it is this keyword, which a word in quotes never is.
    bool TakeIf(std::string_view keyword);
    void Require(std::string_view keyword);
    // Takes all that come before the first of these keywords.
    Words TakeUntilAny(std::initializer_list<std::string_view> keywords);
    void RequireEnd() const;

private:
    struct Word {
        std::string Text;
        bool IsQuoted = false;
    };

    bool IsNext(std::string_view keyword) const;

    std::vector<Word> m_Words;
    size_t m_Next = 0;
};

// Null unless the whole text is a number.
std::optional<double> ParseNumber(std::string_view text);

} // namespace Playtest
