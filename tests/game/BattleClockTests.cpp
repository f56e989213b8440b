/*
 * Checks how the store, the settings, the observer, a challenge, a story and the controller share
 * the battle's time scale. Each case in a table is a list of acts with the scale expected after
 * each; Do carries an act out through the game's own windows, buttons and flowcharts, and the test
 * compares the scale right afterwards. All cases run in one battle, so each has to end with every
 * hold released.
 */
#include "engine/scene/Template.h"
#include "engine/widgets/Button.h"
#include "game/CenterControlComponent.h"
#include "game/support/HudTest.h"
#include "levels/challenge/ChallengeRun.h"
#include "meta/store/StoreWindow.h"
#include "ui/dialogs/SettingDialog.h"
#include "ui/hud/Main.h"
#include "ui/hud/Observer.h"

namespace Gloamrun {
namespace {

using namespace Testing;

// What one owner of the battle's clock does to it.
enum class Act {
    OpenStore,
    CloseStore,
    OpenSettings,
    CloseSettings,
    Observe,
    StopObserving,
    SetUpChallenge,
    StartChallenge,
    StoryHolds,
    StorySlows,
    StoryLetsGo,
    ControllerSpeedsUp,
};

// The scale belongs to the battle as a whole, not to the owner that acted: closing the store under
// a story's hold still expects 0.
struct Step {
    Act Act;
    float Scale; // the battle's after it
};

struct Overlap {
    const char* Name;
    std::vector<Step> Steps;
};

class BattleClock : public HudTest {
protected:
    // The flag is static and would outlive the fixture, so it is cleared for whatever runs next.
    ~BattleClock() override { CenterControlComponent::IsInLevel = false; }

    // Splices a JSON list of commands into the Start block of a new flowchart, then steps two
    // frames so that the commands have run before the scale is read. A story's hold outlasts the
    // flowchart that set it, so letting go can come from another one.
    static void Tell(const std::string& blocks)
    {
        Template::FromData(Json::Parse(R"({"Flowchart": {"Blocks": {"Start": )" + blocks + "}}}"), "test")
            ->Instantiate();
        StepFrames(2);
    }

    // Returns once the act has taken effect. Opening is immediate, while closing needs time: two
    // frames for the store and half a second for the settings. Reading the scale sooner could
    // still find the old hold.
    static void Do(Act act)
    {
        switch (act) {
        case Act::OpenStore:
            OpenWindow<StoreWindow>();
            break;
        case Act::CloseStore:
            Windows::CloseWindows<StoreWindow>();
            StepFrames(2);
            break;
        case Act::OpenSettings:
            Open<SettingDialog>();
            break;
        case Act::CloseSettings:
            Tap("SettingDialog/Close");
            StepSeconds(0.5);
            break;
        case Act::Observe:
            Hud().Observer->SetActive(true);
            break;
        case Act::StopObserving:
            Hud().Observer->SetActive(false);
            break;
        case Act::SetUpChallenge:
            ChallengeRun::LevelLoadComplete();
            break;
        case Act::StartChallenge:
            Hud().StartChallengeButton->OnClick();
            break;
        case Act::StoryHolds:
            Tell(R"([{"ControlGameTime": true}, "DestroySelf"])");
            break;
        case Act::StorySlows:
            Tell(R"([{"ControlTimeSystem": 0.5}, "DestroySelf"])");
            break;
        case Act::StoryLetsGo:
            Tell(R"([{"ControlGameTime": false}, "DestroySelf"])");
            break;
        case Act::ControllerSpeedsUp:
            Game::CenterControl->SetTimeScale(2);
            break;
        }
    }
};

// Each owner alone does what it always did; together the battle runs at the slowest of them, and one letting go does
// not set it running under another.
TEST_F(BattleClock, OwnersThatOverlapLeaveTheBattleAtTheSlowestOfThem)
{
    CenterControlComponent::IsInLevel = true;
    using enum Act;
    // A story has one hold that its commands replace: 0, then 0.5, then released. Different owners
    // combine by the minimum: a story's 0.5 under the store's 0.2 gives 0.2, and closing the store
    // brings back 0.5. The controller's speed is the base, so after a speed-up the store's closing
    // returns to 2, not to 1.
    const std::vector<Overlap> overlaps{
        {"the store alone", {{OpenStore, 0.2f}, {CloseStore, 1}}},
        {"the settings alone", {{OpenSettings, 0}, {CloseSettings, 1}}},
        {"a story alone", {{StoryHolds, 0}, {StorySlows, 0.5f}, {StoryLetsGo, 1}}},
        {"the store closes under a story's hold",
         {{OpenStore, 0.2f}, {StoryHolds, 0}, {CloseStore, 0}, {StoryLetsGo, 1}}},
        {"a story ends under the open store",
         {{OpenStore, 0.2f}, {StoryHolds, 0}, {StoryLetsGo, 0.2f}, {CloseStore, 1}}},
        {"the store opens in a story's hold", {{StoryHolds, 0}, {OpenStore, 0}, {CloseStore, 0}, {StoryLetsGo, 1}}},
        {"the settings over the store", {{OpenStore, 0.2f}, {OpenSettings, 0}, {CloseSettings, 0.2f}, {CloseStore, 1}}},
        {"the store before a challenge's start",
         {{SetUpChallenge, 0}, {OpenStore, 0}, {CloseStore, 0}, {StartChallenge, 1}}},
        {"a challenge starts under the store",
         {{SetUpChallenge, 0}, {OpenStore, 0}, {StartChallenge, 0.2f}, {CloseStore, 1}}},
        {"the observer leaves during a story's hold",
         {{Observe, 0}, {StoryHolds, 0}, {StopObserving, 0}, {StoryLetsGo, 1}}},
        {"a story's slow motion under the store",
         {{StorySlows, 0.5f}, {OpenStore, 0.2f}, {CloseStore, 0.5f}, {StoryLetsGo, 1}}},
        {"the controller's speed-up under the store", {{ControllerSpeedsUp, 2}, {OpenStore, 0.2f}, {CloseStore, 2}}},
    };
    for (const Overlap& overlap : overlaps) {
        // Names the case in a failure, since all cases share the same expectation line.
        SCOPED_TRACE(overlap.Name);
        for (size_t index = 0; index < overlap.Steps.size(); ++index) {
            const Step& step = overlap.Steps[index];
            Do(step.Act);
            EXPECT_FLOAT_EQ(CenterControlComponent::TimeScale(), step.Scale) << "after step " << index + 1;
        }
        // The controller's speed has no act that undoes it. Without this, a case added after the
        // speed-up would start at 2.
        Game::CenterControl->SetTimeScale(1);
    }
}

} // namespace
} // namespace Gloamrun
