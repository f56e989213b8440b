/*
 * Checks UTF-8 handling, pattern formatting and DateTime through tables of inputs and expected
 * texts. The Utf8 tests count characters, not bytes, and the padding in Format relies on the same
 * measure. The DateTime tests cover the ends of the calendar and strict parsing.
 */
#include "engine/core/Format.h"
#include "engine/core/Utf8.h"

#include <gtest/gtest.h>

using namespace Engine;

TEST(Utf8, CountsAndCutsCharacters)
{
    const std::string text = "aé僵🧟z";
    // The five characters take 1, 2, 3, 4 and 1 bytes, eleven in all.
    EXPECT_EQ(Utf8::Length(text), 5u);
    EXPECT_EQ(Utf8::Left(text, 3), "aé僵");
    EXPECT_EQ(Utf8::Substring(text, 3, 9), "🧟z");
    EXPECT_EQ(Utf8::Substring(text, 9), "");
    EXPECT_EQ(Utf8::Decode(text), U"aé僵🧟z");
    EXPECT_EQ(Utf8::Encode(U"aé僵🧟z"), text);
}

TEST(Utf8, ReplacesEachInvalidByte)
{
    // In turn: a lone continuation byte, a cut character, an overlong form, a surrogate and a
    // value above U+10FFFF. Each byte gets its own replacement, so the last gives four, and the
    // "x" after it must survive.
    for (const std::string bytes : {"\x80", "\xE5\x83", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        EXPECT_EQ(Utf8::Decode(bytes), std::u32string(bytes.size(), Utf8::Replacement));
        EXPECT_EQ(Utf8::Decode(bytes + "x").back(), U'x');
    }
}

TEST(Format, WritesValuesByPattern)
{
    const DateTime moment(2024, 2, 9, 0, 5, 7, 80);
    // Halves round away from zero, and they are judged on the shortest decimal text: 2.675 gives
    // 2.68 although the nearest double lies slightly below it. A negative number that rounds to
    // zero loses its sign. INT64_MIN is here because its positive counterpart does not fit in 64
    // bits.
    const struct {
        FormatArgument Value;
        const char* Pattern;
        const char* Text;
    } cases[] = {
        {0.1f, "", "0.1"},
        {1234567.0, "", "1234567"},
        {2.5, "F0", "3"},
        {2.675, "F2", "2.68"},
        {9.999f, "F2", "10.00"},
        {-0.004, "F", "0.00"},
        {0.0005, "F3", "0.001"},
        {INT64_MIN, "N0", "-9,223,372,036,854,775,808"},
        {999.96, "N1", "1,000.0"},
        {0.856f, "P0", "86%"},
        {0, "P1", "0.0%"},
        {7, "00", "07"},
        {0, "#0", "0"},
        {0, "##,###", ""},
        {0.0, "##,##0", "0"},
        {123456.5, "##,##0", "123,457"},
        {1.5, "0.##", "1.5"},
        {moment, "yyyy/MM/dd H:mm", "2024/02/09 0:05"},
        {moment, "yy.M.d hh:mm:ss.fff", "24.2.9 12:05:07.080"},
        {moment, "T", "00:05:07"},
        {TimeSpan::FromSeconds(3725), R"(hh\:mm\:ss)", "01:02:05"},
        {TimeSpan::FromHours(-25), "", "-1.01:00:00"},
    };
    for (const auto& [value, pattern, text] : cases)
        EXPECT_EQ(FormatValue(value, pattern), text) << pattern;
}

TEST(Format, FillsPlaceholders)
{
    EXPECT_EQ(Format("{1}{{{0:00}}}{1}", 5, "x"), "x{05}x");
    // Widths count characters: the name has two, so width 4 puts two spaces before it and -3 puts
    // one after it. "2.0" is longer than its width 1 and is not cut.
    EXPECT_EQ(Format("[{0,4}][{0,-3}][{1,1:F1}]", std::string("僵尸"), 2), "[  僵尸][僵尸 ][2.0]");
    for (const char* format : {"{1}", "{0", "}", "{}", "{x}", "{-1}", "{0,}", "{0:Q}"})
        EXPECT_THROW(Format(format, 1), FormatError) << format;
}

TEST(DateTime, CountsFromYearOne)
{
    EXPECT_EQ(DateTime().ToString(), "0001-01-01 00:00:00");
    EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621'355'968'000'000'000);
    const DateTime lastOfLeapYear(2024, 12, 31, 23, 59);
    EXPECT_EQ(lastOfLeapYear.DayOfYear(), 366);
    EXPECT_EQ(lastOfLeapYear.DayOfWeek(), 2);
    EXPECT_EQ(lastOfLeapYear.AddSeconds(60), DateTime(2025, 1, 1));
    // Date drops the time, so the difference is two and a half days below zero, and Days cuts it
    // towards zero to -2.
    EXPECT_EQ((lastOfLeapYear.Date() - DateTime(2025, 1, 2, 12)).Days(), -2);
    // Sums that leave the years 1 to 9999 stop at the nearest end and do not throw, unlike the
    // constructor below.
    EXPECT_EQ(DateTime().AddDays(-1), DateTime());
    EXPECT_EQ(lastOfLeapYear.AddDays(1e30).Year(), 9999);
    EXPECT_THROW(DateTime(2023, 2, 29), std::invalid_argument);
}

TEST(DateTime, ParsesOnlyTheExactPattern)
{
    EXPECT_EQ(DateTime::Parse("2024-02-29", "yyyy-MM-dd"), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime::Parse("2024/3/15 7:05.25", "yyyy/M/d H:mm.ff"), DateTime(2024, 3, 15, 7, 5, 0, 250));
    for (const char* text : {"", "-1", "2024-2-29", "2023-02-29", "2024-02-29 ", "2024/02/29", "0000-01-01"})
        EXPECT_FALSE(DateTime::Parse(text, "yyyy-MM-dd")) << text;
}
