/*
 * Checks how the leader board reads, shortens and shows data about other players, which arrives as
 * text and may be malformed. The first group calls the reading and formatting functions without a
 * HUD, and the second fills the rows and the detail dialog in a running one. Ranks count from 0 in
 * the data and from 1 on the screen, and a negative rank means unranked.
 */
#include "game/support/HudTest.h"
#include "ui/core/Screens.h"
#include "ui/dialogs/LeaderBoardItems.h"
#include "ui/dialogs/LeaderBoardPlayerDetailDialog.h"
#include "ui/hud/HUDComponent.h"

namespace {

using namespace Gloamrun;
using namespace Testing;

TEST(LeaderBoardRows, ReadOtherPlayersTitlesAndNamesAsPlainData)
{
    EXPECT_FALSE(ReadTitle("null").has_value());
    // Covers an empty text, broken JSON, markup, an array and a field of the wrong type. Each must
    // give no value instead of an exception.
    for (const char* broken : {"", "{", "<b>duke</b>", "[1,2]", R"({"FirstNameIndex":"x"})"})
        EXPECT_FALSE(ReadTitle(broken).has_value()) << broken;
    const std::optional<UserTitle> title = ReadTitle(R"({"FirstNameIndex":1,"SecondNameIndex":2,"ThirdNameIndex":0})");
    ASSERT_TRUE(title.has_value());
    EXPECT_EQ(title->SecondNameIndex, 2);

    EXPECT_EQ(LeaderBoardSubItem::Shorten("ABCDEFGHIJKLMNOPQRST", 14), "ABCDEFGHIJKLMN");
    EXPECT_EQ(LeaderBoardSubItem::Shorten("Mort", 14), "Mort");
    // The limit counts characters, not bytes. The text has three characters of three bytes each,
    // and two of them make six bytes; cutting after two bytes would leave a broken character.
    EXPECT_EQ(LeaderBoardSubItem::Shorten("\xE5\xB0\xB8\xE4\xBD\x93\xE5\xB0\xB8", 2), "\xE5\xB0\xB8\xE4\xBD\x93");
}

TEST(LeaderBoardRows, TheHonourLineGoesOnlyWithAnHonourBoardsScore)
{
    const auto line = [](std::string type, std::string score) {
        return LeaderBoardPlayerDetailDialog::HonorLevelText({.Type = std::move(type), .Score = std::move(score)});
    };
    EXPECT_EQ(line("Normal", "83457"), "");
    // The number is well formed but does not fit into 32 bits. It must give no line, as a score
    // that is no number does.
    EXPECT_EQ(line("HonorLevel", "99999999999999"), "");
    EXPECT_EQ(line("HonorLevel", "lots"), "");
}

TEST(LeaderBoardRows, ADetailAnswerThatIsNoObjectOpensNothing)
{
    // The last one is an object, but its Avatar is a number, and that is enough to reject the
    // whole answer.
    for (const char* broken : {"", "[]", "oops", R"({"Avatar": 3})"})
        EXPECT_FALSE(LeaderBoardPlayerDetailData::Read(broken).has_value()) << broken;
    // The avatar is JSON inside a JSON string, so it is parsed twice. An unreadable battle
    // configuration is only left out and does not cost the rest of the answer.
    const auto detail = LeaderBoardPlayerDetailData::Read(R"({"Avatar":"{\"AvatarId\":2}","BattleConfig":"nonsense"})");
    ASSERT_TRUE(detail.has_value());
    EXPECT_EQ(detail->Avatar.AvatarId, 2);
    EXPECT_FALSE(detail->BattleConfig.has_value());
}

class PlayerDetail : public HudTest {};

TEST_F(PlayerDetail, ShowsTheTeamAndSkillsThatScored)
{
    // Rank 2 must be shown as "3". The tags in the name must appear as they are, not as
    // formatting.
    LeaderBoardPlayerDetailData detail{
        .Rank = 2, .PlayerName = "<b>Mort</b>", .LeaderBoardName = "Honour", .Type = "HonorLevel", .Score = "40"};
    detail.BattleConfig =
        BattleConfig{.TeamConfig = {10000, 10001, 424242, 10002}, .SkillConfig = {2}, .AbilitySkillLevel = 5};
    LeaderBoardPlayerDetailDialog& dialog = Open<LeaderBoardPlayerDetailDialog>(detail);
    EXPECT_EQ(TextOf("LeaderBoardPlayerDetailDialog/Rank"), "3");
    EXPECT_EQ(TextOf("LeaderBoardPlayerDetailDialog/Name"), "<b>Mort</b>");
    EXPECT_NE(TextOf("LeaderBoardPlayerDetailDialog/HonorLevel"), "");
    EXPECT_EQ(TextOf("LeaderBoardPlayerDetailDialog/AbilitySkillLevel"), "Lv.5");
    std::vector<bool> shown;
    // The picture's parent is what gets switched on or off, so its own flag is read here, whatever
    // the state of the objects above it.
    for (const Handle<Image>& slot : dialog.UnitSlots)
        shown.push_back(slot->Object().Parent()->IsActiveSelf());
    // Six slots for four ids. The third id is expected to match no unit, and its slot stays hidden
    // without the fourth moving up; the last two have no id at all.
    EXPECT_EQ(shown, (std::vector<bool>{true, true, false, true, false, false}));
    EXPECT_TRUE(IsShown(dialog.SkillA));
    // Only one skill was sent, so the second place must be hidden.
    EXPECT_FALSE(IsShown(dialog.SkillB));
    Photograph("PlayerDetail");

    Tap("LeaderBoardPlayerDetailDialog");
    StepSeconds(0.5);
    EXPECT_FALSE(Shows("LeaderBoardPlayerDetailDialog"));
}

TEST_F(PlayerDetail, TheOwnUnrankedRowCannotBeTapped)
{
    auto& row = Make<LeaderBoardSubItem>(Assets::Require<Template>("Item/LeaderBoardSubItem"), Game::HUD->DialogRoot);
    // A rank of -1 gives a text instead of a number and leaves the row without a listener. The
    // name of 20 letters is cut to 14, and the title "null" gives an empty text.
    row.UpdateData({.PlayerId = "me", .Name = "ABCDEFGHIJKLMNOPQRST", .Title = "null", .Score = "7"}, -1,
                   {.Name = "9101 LeaderBoard", .Type = "EndLess"});
    EXPECT_EQ(row.NameText->Text(), "ABCDEFGHIJKLMN");
    EXPECT_EQ(row.TitleText->Text(), "");
    EXPECT_EQ(row.RankText->Text(), Localize("[LeaderBoardSubItem.9fd1a9eb832faac2bc88b9a7829bf8f8]"));
    EXPECT_FALSE(row.Object().Require<Button>().OnClick.HasListeners());
    // The same row is filled again, so whatever the unranked state set or removed has to be
    // undone.
    row.UpdateData({.PlayerId = "other", .Name = "Mort", .Title = "null", .Score = "7"}, 0,
                   {.Name = "9101 LeaderBoard", .Type = "EndLess"});
    EXPECT_EQ(row.RankText->Text(), "1");
    EXPECT_TRUE(row.Object().Require<Button>().OnClick.HasListeners());
}

// The medals of the first three carry their numeral, so the rank's number goes below the medal, never over it.
TEST_F(PlayerDetail, TheRankNumberStaysClearOfTheMedal)
{
    // Gives the lower and upper edge of a widget, with y growing upwards. The projection compares
    // corners by y but returns whole corners.
    const auto bounds = [](SceneObject& object) {
        const std::array<Vec2, 4> corners = Rect::Of(object).WorldCorners();
        const auto [low, high] = std::ranges::minmax(corners, {}, &Vec2::y);
        return std::pair(low.y, high.y);
    };
    auto& row = Make<LeaderBoardSubItem>(Assets::Require<Template>("Item/LeaderBoardSubItem"), Game::HUD->DialogRoot);
    for (const int rank : {-1, 0, 1, 2, 7}) {
        row.UpdateData({.PlayerId = "other", .Name = "Mort", .Title = "null", .Score = "7"}, rank,
                       {.Name = "9101 LeaderBoard", .Type = "EndLess"});
        // The positions are read only after a frame has passed with the new rank.
        StepFrames(1);
        const float medalBottom = bounds(row.RankImg->Object()).first;
        const float numberTop = bounds(row.RankText->Object()).second;
        // The top of the number may touch the bottom of the medal but not rise above it, with
        // 0.001 allowed for rounding.
        EXPECT_LE(numberTop, medalBottom + 0.001f) << rank;
    }
}

// The medals of the first three carry their numeral, and a player who chose no name still gets one on the board.
TEST_F(PlayerDetail, AMedalIsNotNumberedTwiceAndANamelessPlayerIsStillSomeone)
{
    auto& row = Make<LeaderBoardSubItem>(Assets::Require<Template>("Item/LeaderBoardSubItem"), Game::HUD->DialogRoot);
    const std::string nameless = Localize("[LeaderBoardSubItem.Nameless]");
    // An empty translation would equal a label left blank, and the checks below would then pass
    // for the wrong reason.
    ASSERT_FALSE(nameless.empty());
    // Ranks 2 and 3 lie on either side of the last medal. One row is used throughout, so the
    // number must come back after it was hidden.
    for (const int rank : {-1, 0, 1, 2, 3, 7}) {
        row.UpdateData({.PlayerId = "other", .Name = "", .Title = "null", .Score = "7"}, rank,
                       {.Name = "9101 LeaderBoard", .Type = "EndLess"});
        EXPECT_EQ(IsShown(row.RankText), rank < 0 || rank >= 3) << rank;
        EXPECT_EQ(row.NameText->Text(), nameless) << rank;
    }
    // PlayerName is left unset, and the dialog must fall back on the same name as the row.
    Open<LeaderBoardPlayerDetailDialog>(LeaderBoardPlayerDetailData{.Rank = 0, .Type = "EndLess", .Score = "7"});
    EXPECT_EQ(TextOf("LeaderBoardPlayerDetailDialog/Name"), nameless);
}

} // namespace
