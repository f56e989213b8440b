/*
 * Runs flowcharts written as JSON in the tests and checks what they print, which of their blocks
 * are open ended and which faults they log. The commands registered here append to one shared list
 * that outlives a test, so the tests that compare it clear it first. Charts go on as frames are
 * stepped.
 */
#include "engine/flowchart/Flowchart.h"
#include "engine/flowchart/StoryText.h"
#include "engine/scene/Binding.h"
#include "engine/scene/Template.h"
#include "support/Frames.h"
#include "support/LoggedErrors.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

std::vector<std::string> Printed;

class PrintCommand : public FlowCommand {
public:
    std::string Text;
    FIELDS(Text)

private:
    void OnEnter() override
    {
        Printed.push_back(Chart().Line(Text));
        Continue();
        Continue(); // A second one must not skip the next command.
    }
};

// Prints as a line that the player reads.
class SpeakCommand : public PrintCommand {
public:
    // Having a text key is what makes this command wait while words are held; a plain Print has
    // none and runs on.
    Outline Describe() const override { return {.TextKeys = {Text}}; }
};

REGISTER_TYPES(PrintCommand, SpeakCommand);

// Takes the members of the Flowchart object without its outer braces, and returns the component of
// a live object.
Flowchart& Make(const std::string& fields)
{
    return Template::FromData(Json::Parse(R"({"Flowchart": {)" + fields + "}}"), "test")
        ->Instantiate()
        .Require<Flowchart>();
}

TEST(Flowchart, ACopyRunsItsBlocksWithVariablesAndDestroysItself)
{
    Printed.clear(); // by a run of this test before, in the same process
    const LoggedErrors errors;
    const SceneObject& gate = SceneObject::Create("Gate");
    Flowchart& original = Make(R"(
        "Variables": {"Lap": 0, "Pause": 0.5, "Door": {"Object": "Gate"}},
        "Blocks": {
            "Start": [{"SetVariable": "Lap", "Value": 1, "Operation": "Add"}, {"Print": "lap {$Lap}"}, {"Wait": "@Pause"},
                      {"Branch": "Start", "If": "Lap", "Is": "Less", "Value": 2}, {"Branch": "End"}],
            "End": [{"SetActive": "@Door", "Active": false}, "DestroySelf", {"Print": "too late"}]})");
    // Start ends in a branch without a condition and End destroys the object, so neither block can
    // run off its end.
    EXPECT_THAT(original.OpenEndedBlocks(), ElementsAre());
    // Cloned before a frame is stepped, so the copy counts from Lap 0. With the original switched
    // off, what gets printed comes from the copy.
    const Handle<SceneObject> copy = original.Object().Clone(nullptr);
    original.Object().SetActive(false);

    StepSeconds(0.4);
    EXPECT_THAT(Printed, ElementsAre("lap 1"));
    // The wait of 0.5 ends, and Lap 1 is less than 2, so Start runs again. After the second wait,
    // at about 1.0, Lap is 2 and End follows. Its last Print must not run after DestroySelf.
    StepSeconds(0.8);
    EXPECT_THAT(Printed, ElementsAre("lap 1", "lap 2"));
    EXPECT_FALSE(gate.IsActive());
    EXPECT_FALSE(copy);
}

TEST(Flowchart, LinesAreLookedUpAndGetTagsAndVariables)
{
    StoryText::SetLookup([](const std::string&) { return "{loud}Hello{/loud}, {b}{$Name}{/b}"; });
    auto& tag = SceneObject::Create("Tags").Add<TextTag>();
    ReadJson(tag, Json::Parse(R"({"Start": "{loud}", "StartReplacement": "{size=60}", "End": "{/loud}",
                                  "EndReplacement": "{/size}"})"),
             "test");
    Flowchart& chart = Make(R"("Variables": {"Name": ""})");
    chart.Variable<std::string>("Name") = "{$Name}";
    // The tag becomes {size=60} and then <size=60>. The value of Name is put in as it is and not
    // expanded again, or a variable that names itself would never come to an end.
    EXPECT_EQ(chart.Line("key"), "<size=60>Hello</size>, <b>{$Name}</b>");
}

TEST(Flowchart, WordsWaitWhileHeldAndTheRestGoesOn)
{
    Printed.clear();
    bool isHeld = true;
    SceneObject& cover = SceneObject::Create("Cover");
    StoryText::HoldWordsWhile(cover, [&isHeld] { return isHeld; });
    Make(R"("Blocks": {"Start": [{"Print": "set the scene"}, {"Speak": "first line"}, {"Print": "after it"},
                                 "DestroySelf"]})");
    StepFrames(5);
    EXPECT_THAT(Printed, ElementsAre("set the scene"));
    isHeld = false;
    StepFrames();
    EXPECT_THAT(Printed, ElementsAre("set the scene", "first line", "after it"));

    // Nothing is held once the one who holds has gone.
    isHeld = true;
    Make(R"("Blocks": {"Start": [{"Speak": "second line"}, "DestroySelf"]})");
    // The condition still answers true, so only the loss of its owner can release the line. It
    // also refers to a local of this test, so the hold must end before the test does.
    cover.Destroy();
    StepFrames(2);
    EXPECT_THAT(Printed, ElementsAre("set the scene", "first line", "after it", "second line"));
}

TEST(Flowchart, FaultsAreReportedAndNeverHangTheGame)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Sing": 1})", "unknown type \"Sing\""},
        {R"({"Wait": 0, "Minutes": 1})", "Blocks.Start[0].Minutes"},
        {R"({"SetActive": "Nowhere"})", "Nowhere"},
        {R"({"Wait": "@Missing"})", "Missing"},
        {R"({"SetVariable": "Count", "Value": "many"})", "Count"},
        {R"({"Branch": "Lost", "If": "Count"})", "Lost"},
    };
    LoggedErrors errors;
    for (const auto& [command, complaint] : cases) {
        const Handle<Flowchart> chart =
            Make(R"("Variables": {"Count": 1}, "Blocks": {"Start": [)" + std::string(command) + R"(, "DestroySelf"]})");
        StepFrames(3);
        // One error for each case: Take has to empty the log, or the second case would see two.
        EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr(complaint)));
        // DestroySelf comes after the faulty command, so the chart is gone only if it went on past
        // the fault.
        EXPECT_FALSE(chart) << command;
    }

    // Start branches to itself without waiting, so it is not open ended but would spin within one
    // frame. The step below must still return, with one error.
    EXPECT_THAT(Make(R"("Blocks": {"Start": [{"Branch": "Start"}], "Open": []})").OpenEndedBlocks(),
                ElementsAre("Open"));
    StepFrames();
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("without ever waiting")));
}

} // namespace
