/*
 * Checks the move to the next chapter and the panel that lists a chapter's stories, on a player
 * whose progress is set by hand. The fixture puts in its own chapter table, reloads the config and
 * then writes the player's story records, leaving one main story open. One test completes that
 * story and counts the saves asked for while the closing events run. The other reads the panel's
 * lines and heights, then moves on to a chapter without stories.
 */
#include "config/levels/ChapterDatabase.h"
#include "engine/scene/Binding.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Rect.h"
#include "game/support/PlayerTest.h"
#include "player/PlayerEvents.h"
#include "story/ChapterAdvance.h"
#include "story/Event.h"
#include "support/TestContent.h"
#include "support/TestScreen.h"
#include "ui/hud/ChapterStoryUI.h"
#include "ui/hud/MainStoryItem.h"

namespace Gloamrun {
namespace {

// Lasts five frames, so that a save made before the closing events end can be told from one made
// after.
struct SlowClosingEvent : Event {
    Routine Invoke() const override { co_await Frames(5); }
};
REGISTER_TYPES(SlowClosingEvent);

// Two small chapters in place of the campaign. The stories' texts are borrowed.
class Chapters : public Testing::PlayerTest {
protected:
    Chapters()
    {
        m_Content.Add("config/English/ChapterDatabase.json", R"({
            "ChapterConfigs": [{"Name": "[Unit.Shambler]"}, {"Name": "[Unit.Jogger]"}],
            "ChapterStories": [
                {"MainStories": [{"Id": "done", "Content": "[Unit.Shambler]", "IsMainStory": true},
                                 {"Id": "side", "Content": "[Unit.Jogger]"},
                                 {"Id": "locked", "Content": "[Unit.Glutton]"},
                                 {"Id": "finale", "Content": "[Unit.ShamblerDesc]", "IsMainStory": true}],
                 "OnMainStoriesComplete": [{"$type": "SlowClosingEvent"}]},
                {"MainStories": []}]})");
        // Reloads after the new table is added; the config loaded before would still hold the old
        // chapters.
        Game::Config->LoadLocConfig();
        Testing::StepFrames(2);
        // "locked" gets no record here, which is why the panel shows three lines for four stories.
        Player().MainStoryDetails = {{"done", {"done", true}}, {"side", {"side"}}, {"finale", {"finale"}}};
    }

    Testing::TemporaryContent m_Content;
};

TEST_F(Chapters, AdvanceOnTheLastStoryAndSaveAfterTheClosingEvents)
{
    int saves = 0;
    PlayerEvents::SaveWanted.Add(*Services, [&] { ++saves; });
    Player().AnalyzeData.Enable = true;
    EXPECT_FALSE(AdvanceChapterIfComplete());

    Player().GetMainStoryDetail("finale")->IsComplete = true;
    EXPECT_TRUE(AdvanceChapterIfComplete());
    EXPECT_TRUE(Player().AnalyzeData.GetBool("CompleteChapter1"));
    EXPECT_EQ(saves, 0);
    // Ten frames outlast the closing event's five, and the save must come just once.
    Testing::StepFrames(10);
    EXPECT_EQ(saves, 1);

    // The second chapter has no main stories, and an empty list does not count as completed: the
    // index stays at 1.
    EXPECT_FALSE(AdvanceChapterIfComplete());
    EXPECT_EQ(Player().CurrentChapterIndex, 1);
}

TEST_F(Chapters, ThePanelSortsItsLinesAndFitsThem)
{
    Testing::TestScreen screen;
    SceneObject& canvas = Template::FromData(Json::Parse(R"({"Canvas": {}})"), "canvas")->Instantiate();
    auto& panel = Instantiate("UI/ChapterStory", &canvas)->Require<ChapterStoryUI>();
    const auto settledHeight = [&] {
        Testing::StepSeconds(0.5);
        return panel.ScrollViewLayoutElement->Size().y;
    };

    // The second refresh must replace the lines of the first: three are expected, not six.
    panel.Refresh();
    panel.Refresh();
    const auto items = canvas.GetAllInChildren<MainStoryItem>();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_TRUE(items[0]->IsMain && !items[0]->IsComplete);
    EXPECT_FALSE(items[1]->IsMain);
    EXPECT_TRUE(items[2]->CompleteLine->Object().IsActive());
    const float height = settledHeight();
    EXPECT_EQ(height, panel.MainStoryRoot->Size().y);
    screen.SaveIfWanted("ChapterStory");

    items[0]->Object().Require<Rect>().SetMinSize({0, 1200});
    panel.More->Press();
    EXPECT_EQ(settledHeight(), 1000);
    panel.More->Press();
    EXPECT_EQ(settledHeight(), 350);

    Player().CurrentChapterIndex = 1;
    panel.Refresh();
    Testing::StepFrames();
    EXPECT_EQ(panel.ChapterIndex->Text(), "Chapter 2");
    EXPECT_TRUE(canvas.GetAllInChildren<MainStoryItem>().empty());
}

} // namespace
} // namespace Gloamrun
