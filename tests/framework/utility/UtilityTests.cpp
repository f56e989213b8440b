/*
 * Checks the utility helpers for random numbers, number texts, angles, colours, dates and file
 * copies, plus the frame counter. Random tests set a seed and then judge either the set of
 * distinct results or a count over many draws; the others compare single calls with worked values,
 * mostly at edges such as rounding, empty input or a change of day.
 */
#include "engine/core/Files.h"
#include "framework/debug/FpsCounter.h"
#include "framework/utility/Color.h"
#include "framework/utility/DOTSExtension.h"
#include "framework/utility/DateTime.h"
#include "framework/utility/Extension.h"
#include "framework/utility/File.h"
#include "framework/utility/Math.h"
#include "framework/utility/SceneObjectExtension.h"
#include "framework/utility/Text.h"
#include "framework/utility/Vector2Int.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

using namespace QuorvexFramework;
using testing::ElementsAre;
namespace Random = Utility::Random;

namespace {

NAMED_ENUM(Sparse, Low = 3, High = 40);

// An ordered set of the distinct results of 1000 draws. With only a few possible values, comparing
// it shows both that nothing falls outside and that each value turns up.
template <class Draw>
auto Outcomes(Draw draw)
{
    std::set<decltype(draw())> seen;
    for (int i = 0; i < 1000; ++i)
        seen.insert(draw());
    return seen;
}

} // namespace

TEST(Random, KeepsToItsBounds)
{
    Random::SetSeed(1);
    // Swapped bounds are put in order and the upper one is left out: 5 and 2 draw from 2 to 4.
    EXPECT_THAT(Outcomes([] { return Random::GetRandomInRange(5, 2); }), ElementsAre(2, 3, 4));
    EXPECT_THAT(Outcomes([] { return Random::GetRandom(3, 3); }), ElementsAre(3));
    EXPECT_THAT(Outcomes([] { return Random::GetRandomInclusive(-1, 1); }), ElementsAre(-1, 0, 1));
    EXPECT_THAT(Outcomes([] { return Random::GetRandomInclusive(int64_t{1}, int64_t{3}); }), ElementsAre(1, 2));
    EXPECT_THAT(Outcomes([] { return Random::GetRandom<Sparse>(); }), ElementsAre(Sparse::Low, Sparse::High));
    // True would mean that a chance of 0 hit or a chance of 100 missed, so false must be the only
    // outcome.
    EXPECT_THAT(Outcomes([] { return Random::Probability(0) || !Random::Probability(100); }), ElementsAre(false));
    EXPECT_THAT(Outcomes([] { return Random::GetRandomFillOrigin(4); }), ElementsAre(0, 1, 2, 3));
    EXPECT_EQ(Random::GetSequenceValue(7), Random::GetSequenceValue(107));
    EXPECT_THROW(Random::GetRandom(-1), std::invalid_argument);
}

TEST(Random, PicksByWeightAndShufflesIntoEveryOrder)
{
    Random::SetSeed(1);
    const std::vector weights{70, 0, 30};
    std::map<int, int> picks;
    // Each item serves as its own weight, so 70 of a total of 100 gives about 7000 picks. The
    // tolerance of 200 is over four standard deviations, which are about 46.
    for (int i = 0; i < 10'000; ++i)
        ++picks[Random::GetRandom(weights, std::identity())];
    EXPECT_NEAR(picks[70], 7000, 200);
    EXPECT_EQ(picks[0], 0);
    // With all weights at zero the last item is picked.
    EXPECT_EQ(Random::GetRandom(weights, [](int) { return 0; }), 30);

    const auto orders = Outcomes([&] {
        std::vector list = weights;
        Random::RealRandomList(list);
        return list;
    });
    // Three distinct items have 3! = 6 orders, and each draw shuffles a fresh copy.
    EXPECT_EQ(orders.size(), 6u);
}

TEST(Random, JobChancesTakeOneDrawOrTwo)
{
    JobRandom random(7), counted(7);
    int percentHits = 0, fractionHits = 0;
    for (int i = 0; i < 10'000; ++i) {
        percentHits += DOTSExtension::IntProbability(random, 30);
        fractionHits += DOTSExtension::FloatProbability(random, 0.6f);
        // One call of each helper uses three draws together. Both generators share a seed, so they
        // agree at the end only if that number holds in each round, hit or miss.
        counted.Next(), counted.Next(), counted.Next();
    }
    EXPECT_NEAR(percentHits, 3000, 200);
    EXPECT_NEAR(fractionHits, 6000, 200);
    EXPECT_EQ(random.Next(), counted.Next());
}

TEST(UtilityMath, ShortensLargeNumbers)
{
    // Three digits are kept from 1000 up, and rounding may add one: 9999 is 9.999K and becomes
    // 10.00K. Below that the fraction is cut, except just short of a whole number. After T come AA
    // to ZZ, AAA to ZZZ, then a letter with its count: 2e171 is A4, and 1.7e308 is 170e306, 45
    // steps of a thousand later, which is T5.
    const std::pair<double, const char*> cases[] = {
        {999.9, "999"},     {1000, "1.00K"},  {15300, "15.3K"}, {123456789, "123M"}, {9999, "10.00K"},
        {99990, "100.0K"},  {1e15, "1.00AA"}, {2e90, "2.00ZZ"}, {2e93, "2.00AAA"},   {2e171, "2.00A4"},
        {1.7e308, "170T5"}, {-0.5, "0"},      {-4.2, "-4"},     {-4.999996, "-5"},   {-1500, "-1.50K"},
        {-INFINITY, "INF"}, {NAN, "NaN"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(Utility::Math::GetDoubleString(value * (1 + 1e-15)), text);
}

TEST(UtilityMath, AnglesRunCounterClockwise)
{
    EXPECT_EQ(Utility::Math::Vector2ToAngle({0, 1}), 0);
    EXPECT_FLOAT_EQ(Utility::Math::Vector2ToAngle({-1, 0}), 90);
    EXPECT_FLOAT_EQ(Utility::Math::Vector2ToAngle({1, 0}), 270);

    SceneObject& parent = SceneObject::Create("Parent");
    SceneObject& child = SceneObject::Create("Child", &parent);
    parent.SetLocalRotation(30);
    SceneObjectExtension::LookAt2D(child, {0, 5});
    // The target lies straight up, and the child's right side turns to it: 90 degrees in the world
    // less the parent's 30 leaves 60. Vector2ToAngle, in contrast, counts from up.
    EXPECT_NEAR(child.LocalRotation(), 60, 1e-3);
}

TEST(UtilityText, MakesLabelsAndLines)
{
    EXPECT_EQ(Utility::Text::FieldNameForDisplay("m_MaxHPValue"), "Max HP Value");
    EXPECT_EQ(Utility::Text::FormatNumber("[{0}]", 1234567), "[1,234,567]");
    // All three kinds of line end count, a blank line stays, and a final line end adds no empty
    // line.
    EXPECT_THAT(Utility::Text::SplitToLines("a\r\nb\n\nc\rd\n"), ElementsAre("a", "b", "", "c", "d"));
    EXPECT_THAT(Utility::Text::SplitToLines(""), ElementsAre());
    EXPECT_EQ(Extension::ToHex(Color::FromBytes(255, 5, 0)), "#ff0500");
    // Division cuts toward zero, so -7 / 2 gives -3 and not -4.
    EXPECT_EQ((Utility::Vector2Int(7, -7) / 2).ToString(), "(3, -3)");
}

TEST(UtilityColor, ConvertsAllRoundTheWheel)
{
    using Utility::Color;
    EXPECT_EQ(Color::HSVToRGB(0.5f, 1, 1), Color::cyan);
    EXPECT_EQ(Color::HSVToRGB(1, 1, 2, false), Color::red);
    // Ten hues from 0.03 to 0.93 touch all six sectors of the wheel, each of which is 1/6 wide.
    for (float hue = 0.03f; hue < 1; hue += 0.1f) {
        float h = 0, s = 0, v = 0;
        Color::RGBToHSV(Color::HSVToRGB(hue, 0.5f, 0.8f).linear().gamma(), h, s, v);
        // Color merely carries the three numbers here, to borrow its comparison.
        EXPECT_EQ(Color(h, s, v), Color(hue, 0.5f, 0.8f));
    }
    EXPECT_FALSE(Color::gray.Equals(Color::gray + Color(1e-6f, 0, 0, 0)));
    EXPECT_EQ(Color::yellow.ToString(), "RGBA(1.000, 0.922, 0.016, 1.000)");
    EXPECT_THROW(Color::red[4], std::out_of_range);
}

TEST(UtilityDates, GoByCalendarDay)
{
    const DateTime evening(2020, 12, 31, 23, 59), morning(2021, 1, 1, 0, 1);
    // Two minutes apart, but on neighbouring days and across a year's end. The second date has to
    // be the day before the first.
    EXPECT_TRUE(Extension::IsYesterday(morning, evening));
    EXPECT_FALSE(Extension::IsYesterday(evening, morning));
    EXPECT_FALSE(Extension::IsYesterday(evening, Extension::DateTimeParseYYYY_MM_DD("2020-12-31")));

    const auto convert = [](Utility::DateTime parts) -> DateTime { return parts; };
    EXPECT_EQ(convert(Utility::DateTime::From(evening)), evening);
    // Parts left entirely unset give the default date, while a day without year and month is
    // refused.
    EXPECT_EQ(convert({}), DateTime());
    EXPECT_THROW(convert({.Day = 1}), std::invalid_argument);
}

TEST(UtilityFile, CopiesATreeWithoutTheExcludedFiles)
{
    const Testing::TemporaryFolder folder;
    Files::WriteAtomically(folder / "from/a/kept.txt", "kept");
    Files::WriteAtomically(folder / "from/b/left.meta", "left");
    Utility::File::CopyFileOrDirectory(folder / "from", folder / "to", {".meta"}, false);
    EXPECT_EQ(Files::Read(folder / "to/a/kept.txt"), "kept");
    // The excluded file is skipped, but its folder is still created.
    EXPECT_TRUE(std::filesystem::is_empty(folder / "to/b"));
    EXPECT_ANY_THROW(Utility::File::CopyFileOrDirectory(folder / "from", folder / "to", {}, false));
    EXPECT_NO_THROW(Utility::File::CopyFileOrDirectory(folder / "from", folder / "to", {}, true));
}

TEST(FpsCounter, PublishesOnceInEachInterval)
{
    FpsCounter counter(0.5f);
    counter.Update(0.125f);
    counter.Update(0.25f);
    // The first update publishes at once, 1 / 0.125 = 8. The next 0.25 seconds do not fill the
    // interval; another 0.25 do, and two frames in half a second read 4.
    EXPECT_EQ(counter.CurrentFps(), 8);
    counter.Update(0.25f);
    EXPECT_EQ(counter.CurrentFps(), 4);
}
