#include "check/BrokenContent.h"
#include "check/ContentCheck.h"
#include "support/TestContent.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

const std::string Level = "config/Common/ChapterDatabase/zz.json";
const std::string Story = "story/Broken/Spoken.json";

std::string Blocks(const std::string& blocks)
{
    return R"({"Flowchart": {"Blocks": {)" + blocks + "}}}";
}

// A level on an existing map whose battle plays the events as it starts.
std::string Starting(const std::string& events)
{
    return R"({"$in": "ChapterConfigs[1].Levels", "Id": 908, "Scene": "Chapter2/HighStreet", "OnEnterEvents": [)" +
           events + "]}";
}

const std::string PlaysStory = R"({"$type": "ShowFlowChat", "Flowchart": "Broken/Spoken"})";

// The story, played as the battle starts.
BrokenContent Spoken(const std::string& blocks, const std::string& finding)
{
    return {Story, Blocks(blocks), Story + ": " + finding, Level, Starting(PlaysStory)};
}

const std::string Unheld = "waits for the player while the battle runs on under it";

const BrokenContent Cases[] = {
    Spoken(R"("Start": [{"Say": "[Scene.Knight1]"}, "DestroySelf"])", "Blocks.Start[0]: " + Unheld),
    // Slow motion is the battle running.
    Spoken(R"("Start": [{"ControlTimeSystem": 0.5}, {"Say": "[Scene.Knight1]"}, {"ControlGameTime": false},
                        "DestroySelf"])",
           "Blocks.Start[1]: " + Unheld),
    // Each way through is followed with the clock as it leaves it: only the answer that lets it go first is wrong.
    Spoken(R"("Start": [{"ControlGameTime": true}, {"Menu": {"[Scene.Knight2]": "Run", "[Scene.Knight3]": "Hold"}}],
              "Run": [{"ControlGameTime": false}, {"Say": "[Scene.Knight1]"}, "DestroySelf"],
              "Hold": [{"Say": "[Scene.Knight1]"}, {"ControlGameTime": false}, "DestroySelf"])",
           "Blocks.Run[1]: " + Unheld),
    Spoken(R"("Start": [{"ControlGameTime": true}, {"ShowImage": "Picture", "ClickListener": "Picture/Tap"},
                        {"ControlGameTime": false}, {"ShowImage": "Picture", "ClickListener": "Picture/Tap"},
                        "DestroySelf"])",
           "Blocks.Start[3]: " + Unheld),
    Spoken(R"("Start": [{"ControlGameTime": true}, {"CreateMissile": "Shell", "StartPoint": [0, 9, 0]},
                        {"ControlGameTime": false}, "DestroySelf"])",
           "Blocks.Start[1]: waits for what the battle's clock moves, with that clock stopped, so for ever"),
    // A story that holds the battle and never lets it go leaves it still for good.
    {Story, Blocks(R"("Start": [{"ControlGameTime": true}, "DestroySelf"])"),
     Level + ": OnEnterEvents: leaves the battle's clock stopped", Level, Starting(PlaysStory)},
    // What a goal's result plays runs in the middle of the battle.
    {Story, Blocks(R"("Start": [{"Say": "[Scene.Knight1]"}, "DestroySelf"])"), Story + ": Blocks.Start[0]: " + Unheld,
     Level,
     R"({"$in": "ChapterConfigs[1].Levels", "Id": 908, "Scene": "Chapter2/HighStreet", "Goals": [{"Id": "G",
        "SubGoals": [{"Id": "S", "GoalType": "Complete"}], "SuccessCondition": ["S"], "SuccessfulResult": [
        {"ResultType": "TriggerEvent", "Para": [)" +
         PlaysStory + "]}]}]}"},
    // A story placed in the map, here the close's meeting told without holding the battle.
    {"story/Dialogue/Content/Chapter_1/WatchMeeting.json",
     Blocks(R"("Start": [{"Say": "[Story.Watch1]"}, "DestroySelf"])"),
     "maps/Chapter1/NeighbourhoodWatch.json: Flowcharts.WatchMeeting.Blocks.Start[0]: " + Unheld},
    // A story of the map that an event switches on, which the list does not wait for.
    {"maps/Broken/Tiny.json", TinyMap("Talk", R"({"Flowchart": {"Blocks": {"Start": [{"Say": "[Scene.Knight1]"},
                                                 "DestroySelf"]}}})"),
     "maps/Broken/Tiny.json: Talk.Blocks.Start[0]: " + Unheld, Level,
     R"({"$in": "ChapterConfigs[1].Levels", "Id": 908, "Scene": "Broken/Tiny", "OnEnterEvents": [
        {"$type": "SetActive", "Path": {"Value": "Talk"}, "Active": true}]})"},
};

INSTANTIATE_TEST_SUITE_P(BattleStories, BrokenContentTest, testing::ValuesIn(Cases));

// The story that holds the battle may leave it to the next story of the list to let it go on, but not to the tip that
// follows, which lets go of its own hold only; and a story played in the base may speak as it likes.
TEST(BattleStories, HoldTheBattleAcrossTheListAndNowhereElse)
{
    const TemporaryContent content;
    content.Add(Story, Blocks(R"("Start": [{"ControlGameTime": true}, {"Say": "[Scene.Knight1]"}, "DestroySelf"])"));
    content.Add("story/Broken/Spoken2.json",
                Blocks(R"("Start": [{"Say": "[Scene.Knight2]"}, {"ControlGameTime": false}, "DestroySelf"])"));
    content.Add("story/Broken/Base.json", Blocks(R"("Start": [{"Say": "[Scene.Knight3]"}, "DestroySelf"])"));
    content.Add(Level, R"({"$in": "ChapterConfigs[1].Levels", "Id": 908, "Scene": "Chapter2/HighStreet",
        "OnEnterEvents": [)" +
                           PlaysStory + R"(, {"$type": "ShowFlowChat", "Flowchart": "Broken/Spoken2"}],
        "OnLevelCompleteExitEvents": [{"$type": "ShowFlowChat", "Flowchart": "Broken/Base"}]})");
    content.Add("config/Common/ChapterDatabase/zy.json",
                R"({"$in": "ChapterConfigs[1].Levels", "Id": 909, "Scene": "Chapter2/HighStreet", "OnEnterEvents": [)" +
                    PlaysStory + R"(, {"$type": "OpenTipDialog"}]})");
    const std::vector<std::string> findings = Gloamrun::ContentCheck::Run();
    EXPECT_THAT(findings, testing::Not(testing::Contains(testing::HasSubstr("story/Broken/"))));
    EXPECT_THAT(findings,
                testing::Contains(testing::AllOf(testing::HasSubstr("zy.json"), testing::HasSubstr("clock stopped"))));
}

} // namespace
} // namespace Testing
