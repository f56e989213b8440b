/*
 * Keeps moments and spans as counts of 100 ns ticks and turns them into dates and text and back.
 * Day numbers go through std::chrono, counted from the first midnight of year 1. Both ToString
 * methods hand a map of components to FillPattern, while Parse walks the same tokens and takes the
 * text off from the front. A DateTime stays between 0 and LastTick: the constructor refuses
 * anything else, and sums pass through FromTicks, which clamps.
 */
#include "engine/core/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <stdexcept>
#include <vector>

namespace Engine {
namespace {

namespace chrono = std::chrono;

constexpr int LastYear = 9999;
constexpr size_t FractionDigits = 7;
constexpr chrono::sys_days FirstDay = chrono::year(1) / 1 / 1;
constexpr int64_t LastTick =
    (chrono::sys_days(chrono::year(LastYear + 1) / 1 / 1) - FirstDay).count() * TimeSpan::TicksPerDay - 1;

// The division rounds toward zero, which gives the right day because a DateTime's ticks are never
// negative.
chrono::year_month_day CivilDate(int64_t ticks)
{
    return FirstDay + chrono::days(ticks / TimeSpan::TicksPerDay);
}

bool Within(int value, int least, int most)
{
    return value >= least && value <= most;
}

std::optional<int64_t> TicksOf(int year, int month, int day, int hour, int minute, int second)
{
    if (!Within(year, 1, LastYear) || !Within(month, 1, 12) || !Within(day, 1, 31) || !Within(hour, 0, 23) ||
        !Within(minute, 0, 59) || !Within(second, 0, 59))
        return std::nullopt;
    const chrono::year_month_day date = chrono::year(year) / month / day;
    // Catches days that the month lacks: 30 February passes the range of 1 to 31 and is refused
    // here.
    if (!date.ok())
        return std::nullopt;
    return (chrono::sys_days(date) - FirstDay).count() * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
           minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond;
}

// A run of one component letter in a pattern, or with width 0 a character that stands for itself.
struct Token {
    char Letter;
    size_t Width;
};

std::vector<Token> Tokenize(std::string_view pattern)
{
    constexpr std::string_view componentLetters = "yMdHhmsf";
    std::vector<Token> tokens;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char letter = pattern[i];
        // A backslash that ends the pattern has nothing to escape and falls to the next branch,
        // where it stands for itself.
        if (letter == '\\' && i + 1 < pattern.size())
            tokens.push_back({pattern[++i], 0});
        else if (componentLetters.find(letter) == std::string_view::npos)
            tokens.push_back({letter, 0});
        else if (!tokens.empty() && tokens.back().Letter == letter && tokens.back().Width > 0)
            ++tokens.back().Width;
        else
            tokens.push_back({letter, 1});
    }
    return tokens;
}

// The fraction is cut, not rounded: 1234567 ticks under "fff" give 123. A year under "yy" loses
// its century, so 2005 gives 05. Elsewhere the width is a minimum. A component letter missing from
// the map is written as zero.
std::string FillPattern(std::string_view pattern, std::map<char, int64_t> components)
{
    std::string text;
    for (const auto [letter, width] : Tokenize(pattern)) {
        if (width == 0)
            text += letter;
        else if (letter == 'f')
            text += fmt::format("{:0{}}", components[letter], FractionDigits).substr(0, width);
        else if (letter == 'y' && width <= 2)
            text += fmt::format("{:0{}}", components[letter] % 100, width);
        else
            text += fmt::format("{:0{}}", components[letter], width);
    }
    return text;
}

// Takes a component's digits off the front of `text`. A single letter in a pattern stands for one digit or two.
std::optional<int> TakeComponent(std::string_view& text, Token token)
{
    // A run of two or more letters needs exactly that many digits. The cap keeps the number within
    // an int, and a run longer than seven letters therefore never matches.
    const size_t most = std::min(token.Width == 1 && token.Letter != 'f' ? 2 : token.Width, FractionDigits);
    const size_t length = std::min({text.find_first_not_of("0123456789"), text.size(), most});
    if (length < token.Width)
        return std::nullopt;
    std::string digits(text.substr(0, length));
    text.remove_prefix(length);
    // Zeros at the end make the digits a count of ticks: 5 under "f" becomes 5000000, half a
    // second.
    if (token.Letter == 'f')
        digits.resize(FractionDigits, '0');
    return std::stoi(digits);
}

} // namespace

TimeSpan TimeSpan::FromUnits(double count, int64_t ticksPerUnit)
{
    constexpr auto longest = static_cast<double>(LastTick);
    const double ticks = count * static_cast<double>(ticksPerUnit);
    // The clamp comes before std::llround, whose result must fit 64 bits. Infinities end at the
    // limits, and NaN becomes zero.
    return {std::isnan(ticks) ? 0 : std::llround(std::clamp(ticks, -longest, longest))};
}

std::string TimeSpan::ToString(std::string_view pattern) const
{
    // The inner call writes no sign, so it is added here: minus 90 seconds gives "-00:01:30".
    if (pattern.empty())
        return (Ticks < 0 ? "-" : "") + ToString(Days() == 0 ? "hh:mm:ss" : "d.hh:mm:ss");
    return FillPattern(pattern, {{'d', std::abs(Days())},
                                 {'h', std::abs(Hours())},
                                 {'m', std::abs(Minutes())},
                                 {'s', std::abs(Seconds())},
                                 {'f', std::abs(Ticks % TicksPerSecond)}});
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond)
{
    const std::optional<int64_t> ticks = TicksOf(year, month, day, hour, minute, second);
    if (!ticks || !Within(millisecond, 0, 999))
        throw std::invalid_argument(fmt::format("There is no moment {}-{}-{} {}:{}:{}.{}", year, month, day, hour,
                                                minute, second, millisecond));
    m_Ticks = *ticks + millisecond * TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::FromTicks(int64_t ticks)
{
    DateTime moment;
    moment.m_Ticks = std::clamp<int64_t>(ticks, 0, LastTick);
    return moment;
}

std::optional<DateTime> DateTime::Parse(std::string_view text, std::string_view pattern)
{
    // Date parts that the pattern leaves out count as 1; time parts start at zero when operator[]
    // first reaches them.
    std::map<char, int> read{{'y', 1}, {'M', 1}, {'d', 1}};
    for (const Token token : Tokenize(pattern)) {
        if (token.Width == 0) {
            if (!text.starts_with(token.Letter))
                return std::nullopt;
            text.remove_prefix(1);
        } else if (const std::optional<int> component = TakeComponent(text, token)) {
            read[token.Letter == 'h' ? 'H' : token.Letter] = *component;
        } else {
            return std::nullopt;
        }
    }
    const std::optional<int64_t> ticks = TicksOf(read['y'], read['M'], read['d'], read['H'], read['m'], read['s']);
    if (!ticks || !text.empty())
        return std::nullopt;
    return FromTicks(*ticks + read['f']);
}

int DateTime::Year() const
{
    return static_cast<int>(CivilDate(m_Ticks).year());
}

int DateTime::Month() const
{
    return static_cast<int>(static_cast<unsigned>(CivilDate(m_Ticks).month()));
}

int DateTime::Day() const
{
    return static_cast<int>(static_cast<unsigned>(CivilDate(m_Ticks).day()));
}

int DateTime::DayOfYear() const
{
    // Days() drops the time of day: noon on 1 February lies 31 whole days after New Year and gives
    // 32.
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

int DateTime::DayOfWeek() const
{
    return static_cast<int>(chrono::weekday(CivilDate(m_Ticks)).c_encoding());
}

std::string DateTime::ToString(std::string_view pattern) const
{
    if (pattern.empty())
        pattern = "yyyy-MM-dd HH:mm:ss";
    else if (pattern == "T")
        pattern = "HH:mm:ss";
    // On the 12-hour clock, hour 0 gives 11 % 12 + 1 = 12 and hour 13 gives 24 % 12 + 1 = 1.
    return FillPattern(pattern, {{'y', Year()},
                                 {'M', Month()},
                                 {'d', Day()},
                                 {'H', Hour()},
                                 {'h', (Hour() + 11) % 12 + 1},
                                 {'m', Minute()},
                                 {'s', Second()},
                                 {'f', m_Ticks % TimeSpan::TicksPerSecond}});
}

DateTime DateTime::operator+(TimeSpan span) const
{
    // The cap keeps the sum within int64_t. A negative span needs none, since m_Ticks is at least
    // 0.
    return FromTicks(m_Ticks + std::min(span.Ticks, LastTick));
}

} // namespace Engine
