/*
 * Tests how the name, feedback and age dialogs judge what is typed or answered. The rules are
 * static functions, so the first tests call them with tables of input and expected result and open
 * no dialog. The last test opens two of the dialogs in the HUD and works them by taps, stepping
 * frames after each tap so that the dialogs can react.
 */
#include "engine/widgets/TextField.h"
#include "framework/localization/Localize.h"
#include "game/support/HudTest.h"
#include "ui/dialogs/FeedbackDialog.h"
#include "ui/dialogs/InputAgeDialog.h"
#include "ui/dialogs/RegisterAccountDialog.h"

namespace {

using namespace Gloamrun;
using namespace Testing;
using Verdict = RegisterAccountDialog::Verdict;

// A character up to U+00FF counts one and a character beyond it two, whatever its length in UTF-8.
// The third name has five bytes but counts 3, and the last has four bytes but counts 2.
TEST(RegisterAccountDialog, CountsWideCharactersTwiceAgainstTheLimits)
{
    const struct {
        std::string Name;
        int Length;
    } cases[] = {
        {"a", 1},
        {"\xE5\xB0\xB8", 2},      // one CJK character
        {"\xC3\xA9t\xC3\xA9", 3}, // Latin-1 stays narrow
        {"\xC4\x80", 2},          // beyond U+00FF
        {"\xE5\xB0\xB8\xE5\xB0\xB8\xE5\xB0\xB8\xE5\xB0\xB8\xE5\xB0\xB8\xE5\xB0\xB8\xE5\xB0\xB8", 14}, // seven
        {"\xF0\x9F\xA7\x9F", 2},
    };
    for (const auto& [name, length] : cases)
        EXPECT_EQ(RegisterAccountDialog::GetNameLength(name), length) << name;
    // Eight wide characters count 16, so the longest name allowed lies below 16, as the shortest
    // lies above 1.
    std::string eight;
    for (int character = 0; character < 8; ++character)
        eight += "\xE5\xB0\xB8";
    EXPECT_LT(RegisterAccountDialog::GetNameLength("a"), RegisterAccountDialog::ShortestName);
    EXPECT_GT(RegisterAccountDialog::GetNameLength(eight), RegisterAccountDialog::LongestName);
}

// The status may come as a number or as text: 0 accepts the name and 1 says that it is taken.
// Another status, a body that is not JSON, a missing status or one of the wrong type all refuse
// it. Failed is kept for a request that got no answer.
TEST(RegisterAccountDialog, AnAnswerThatCannotBeReadIsARefusal)
{
    const struct {
        HttpResponse Answer;
        Verdict Expected;
    } cases[] = {
        {HttpResponse::Ok(R"({"status":0})"), Verdict::Accepted},
        {HttpResponse::Ok(R"({"status":"0"})"), Verdict::Accepted},
        {HttpResponse::Ok(R"({"status":"1"})"), Verdict::Taken},
        {HttpResponse::Ok(R"({"status":2})"), Verdict::Refused},
        {HttpResponse::Ok("<html>busy</html>"), Verdict::Refused},
        {HttpResponse::Ok(R"({"state":0})"), Verdict::Refused},
        {HttpResponse::Ok(R"({"status":[0]})"), Verdict::Refused},
        {HttpResponse::Failure("timed out"), Verdict::Failed},
    };
    for (const auto& [answer, expected] : cases)
        EXPECT_EQ(RegisterAccountDialog::ReadAnswer(answer), expected) << answer.Body;
}

// A code needs exactly eight characters with a mark on both sides: seven or nine give nothing, nor
// does a text that lacks either mark. Doubled marks do no harm, but a row of marks holds no code.
TEST(FeedbackDialog, FindsAGiftCodeOfEightCharactersBetweenMarks)
{
    EXPECT_EQ(FeedbackDialog::GiftCodeOf("#ABCD1234#"), "ABCD1234");
    EXPECT_EQ(FeedbackDialog::GiftCodeOf("##ABCD1234##"), "ABCD1234");
    // Characters are counted, not bytes.
    const std::string wide =
        "\xE5\xB0\xB8\xE5\xB0\xB8\xE5\xB0\xB8\xE5\xB0\xB8\xE5\xB0\xB8\xE5\xB0\xB8\xE5\xB0\xB8\xE5\xB0\xB8";
    EXPECT_EQ(FeedbackDialog::GiftCodeOf("#" + wide + "#"), wide);
    for (const char* text :
         {"#ABC1234#", "ABCD1234", "#ABCD1234", "ABCD1234#", "########", "#", "", "#ABCD12345#", "# BCD1234 #x"})
        EXPECT_FALSE(FeedbackDialog::GiftCodeOf(text).has_value()) << text;
}

// A whole number outside the range and a text that is no whole number get different messages.
// 99999999999 has digits only, yet it does not fit in 32 bits and counts as the second kind.
TEST(InputAgeDialog, TakesOnlyWholeAgesFromOneTo199)
{
    for (const char* age : {"1", "18", "199"})
        EXPECT_FALSE(InputAgeDialog::Refusal(age).has_value()) << age;
    for (const char* age : {"0", "200", "-5"})
        EXPECT_EQ(InputAgeDialog::Refusal(age), "[InputAgeDialog.InputAge.NotInRange]") << age;
    for (const char* age : {"abc", "", "12.5", "99999999999"})
        EXPECT_EQ(InputAgeDialog::Refusal(age), "[InputAgeDialog.InputAge.NotCorrect]") << age;
}

class AccountDialogs : public HudTest {};

// Neither may stay over the game for good; the feedback dialog's own way out is in the account flows.
TEST_F(AccountDialogs, EachDialogHasAWayOut)
{
    RegisterAccountDialog& name = Open<RegisterAccountDialog>();
    EXPECT_EQ(TextOf("RegisterAccountDialog/Panel/Title"), Localize("[RegisterAccountDialog.Title]"));
    // The drawn title has a line of its own, under the heading.
    EXPECT_EQ(name.Title->Object().Parent()->Name, "TitleLine");
    EXPECT_NE(name.Title->Text(), "");
    Tap("RegisterAccountDialog/Close");
    StepSeconds(0.5);
    EXPECT_FALSE(Shows("RegisterAccountDialog"));
    // Closing the dialog leaves the player without a name.
    EXPECT_EQ(Player().PlayerName, "");

    InputAgeDialog& age = Open<InputAgeDialog>();
    // A refused age leaves the dialog open and brings up a tip, which is tapped away before the
    // second try.
    age.AgeInputField->SetText("abc");
    Tap("InputAgeDialog/Confirm");
    StepSeconds(0.5);
    EXPECT_TRUE(Shows("InputAgeDialog"));
    Tap("TipDialog/Button0");
    StepSeconds(0.5);
    age.AgeInputField->SetText("30");
    Tap("InputAgeDialog/Confirm");
    StepSeconds(0.5);
    EXPECT_FALSE(Shows("InputAgeDialog"));
    EXPECT_EQ(Player().PlayerAge, 30);
}

} // namespace
