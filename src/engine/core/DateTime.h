#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// A signed length of time in ticks of 100 ns.
struct TimeSpan {
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    int64_t Ticks = 0;

    static TimeSpan FromMilliseconds(double count) { return FromUnits(count, TicksPerMillisecond); }
    static TimeSpan FromSeconds(double count) { return FromUnits(count, TicksPerSecond); }
    static TimeSpan FromMinutes(double count) { return FromUnits(count, TicksPerMinute); }
    static TimeSpan FromHours(double count) { return FromUnits(count, TicksPerHour); }
    static TimeSpan FromDays(double count) { return FromUnits(count, TicksPerDay); }

    // The components of "days.hours:minutes:seconds", cut toward zero.
    int Days() const { return static_cast<int>(Ticks / TicksPerDay); }
    int Hours() const { return static_cast<int>(Ticks / TicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(Ticks / TicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(Ticks / TicksPerSecond % 60); }
    int Milliseconds() const { return static_cast<int>(Ticks / TicksPerMillisecond % 1000); }

    double TotalDays() const { return static_cast<double>(Ticks) / TicksPerDay; }
    double TotalHours() const { return static_cast<double>(Ticks) / TicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(Ticks) / TicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(Ticks) / TicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(Ticks) / TicksPerMillisecond; }

    // Runs of d, h, m, s and f stand for the components, without a sign. No pattern gives "[-][d.]hh:mm:ss".
    std::string ToString(std::string_view pattern = {}) const;

    TimeSpan operator+(TimeSpan other) const { return {Ticks + other.Ticks}; }
    TimeSpan operator-(TimeSpan other) const { return {Ticks - other.Ticks}; }
    TimeSpan operator-() const { return {-Ticks}; }
    auto operator<=>(const TimeSpan&) const = default;

private:
    static TimeSpan FromUnits(double count, int64_t ticksPerUnit);
};

// A moment of the years 1 to 9999 in ticks of 100 ns, without a time zone. The default is the first moment of year 1.
// Arithmetic stops at both ends of the range. `Calendar` tells the present moment.
class DateTime {
public:
    DateTime() = default;
    // Throws std::invalid_argument for a date or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    static DateTime FromTicks(int64_t ticks);
    static DateTime UnixEpoch() { return {1970, 1, 1}; }

    // Reads a text that follows the pattern exactly; see ToString.
    static std::optional<DateTime> Parse(std::string_view text, std::string_view pattern);

    int64_t Ticks() const { return m_Ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    // 1 on the first of January.
    int DayOfYear() const;
    // 0 on Sunday.
    int DayOfWeek() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }

    // The midnight that began the day.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return {m_Ticks % TimeSpan::TicksPerDay}; }

    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }

    // Runs of y, M, d, H, h (1 to 12), m, s and f stand for the components, padded with zeros to the length of the
    // run; a backslash takes the next character as it is. The pattern "T" is the time of day; none is date and time.
    std::string ToString(std::string_view pattern = {}) const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    TimeSpan operator-(DateTime other) const { return {m_Ticks - other.m_Ticks}; }
    auto operator<=>(const DateTime&) const = default;

private:
    int64_t m_Ticks = 0;
};

} // namespace Engine
