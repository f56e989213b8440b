/*
 * Plays the opening stories through the running game by tapping as a player would, and breaks them
 * off between steps to check that a restart leaves nothing locked. A step is one line read, one
 * window guide followed or one spotlight tapped, and PlayOneStep turns false once none of these
 * comes. The prison test counts the steps of a whole run and then restarts after every possible
 * number of them. The parameterised test brings up one of five stories, plays some of its steps,
 * kills the game and checks what the player can do and has kept after logging in again.
 */
#include "engine/core/Lists.h"
#include "engine/flowchart/Flowchart.h"
#include "engine/gfx/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/Binding.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Rect.h"
#include "engine/widgets/WidgetGroup.h"
#include "game/CenterControlComponent.h"
#include "game/SpawnQuad.h"
#include "game/support/GameTest.h"
#include "levels/goals/GoalComponent.h"
#include "meta/base/BuildingRules.h"
#include "meta/base/MotherBaseBuilding.h"
#include "meta/base/MotherBaseController.h"
#include "meta/base/MotherBaseEmptyBuilding.h"
#include "player/UserData.h"
#include "story/guides/NoviceGuides.h"
#include "story/guides/Spotlight.h"
#include "ui/hud/HUDComponent.h"
#include "ui/hud/Main.h"

namespace {

using namespace Gloamrun;
using namespace Testing;

class FirstHour : public GameTest {
protected:
    // A story counts as running for as long as a Flowchart can be found in the scene, so its chart
    // has to be gone before this turns false.
    static bool IsStoryRunning() { return !SceneObject::FindAllOfType<Flowchart>().empty(); }

    // Reads the line that shows, or takes the spotlight's step, waiting a little for one to come. False when nothing
    // waits for the player.
    static bool PlayOneStep()
    {
        // Twenty looks a quarter of a second apart give a step five seconds to appear. A false
        // answer therefore costs five seconds of game time.
        constexpr int Looks = 20;
        for (int look = 0; look < Looks; ++look) {
            if (TryOneStep())
                return true;
            StepSeconds(0.25);
        }
        return false;
    }

    // Looks once, without waiting for a step to appear. The order is dialogs, window guides,
    // shared mask, and it returns after the first it handles, so one call is at most one step.
    static bool TryOneStep()
    {
        for (const char* side : {"NarratorSayDialog", "SayDialogLeft", "SayDialogRight"}) {
            SceneObject* dialog = SceneObject::FindAnywhere(side);
            if (dialog && dialog->IsActive()) {
                StepSeconds(3);
                dialog->At("Tap").Require<Button>().Press();
                StepSeconds(0.5);
                return true;
            }
        }
        if (PlayOneGuideStep())
            return true;
        const Handle<SceneObject> mask = Game::HUD->CommonMask;
        // An active mask without children has no hole to tap yet, so it does not count as a step.
        if (mask->IsActive() && mask->ChildCount() > 0) {
            StepSeconds(1.5);
            const auto corners = Rect::Of(mask->Child(0)).WorldCorners();
            TapWorld((corners[0] + corners[2]) / 2.0f);
            StepSeconds(2);
            return true;
        }
        return false;
    }

    // Corners 0 and 2 lie diagonally opposite, so half their sum is the centre: (0, 0) and (4, 2)
    // give (2, 1).
    static Vec2 CentreOf(const SceneObject& object)
    {
        const auto corners = Rect::Of(const_cast<SceneObject&>(object)).WorldCorners();
        return (corners[0] + corners[2]) / 2.0f;
    }

    // Taps the hole of a window's guide once it waits for the tap, or drags the team editor's card through its hole.
    static bool PlayOneGuideStep()
    {
        for (const UIGetTouch* touch : SceneObject::FindAllOfType<UIGetTouch>()) {
            const SceneObject& hole = touch->Object();
            // The shared mask is handled by TryOneStep itself, and a touch without a UITouchPass
            // is no hole in a darkening.
            if (!hole.IsActive() || hole.Name == "CommonMask" || !hole.Get<UITouchPass>())
                continue;
            // The press action marks the drag step and is checked first. A touch with neither
            // action is not waiting for the player yet, so it is passed over and PlayOneStep looks
            // again later.
            if (touch->OnClickPressAction) {
                DragToSecondSlot(hole);
                return true;
            }
            if (touch->OnClickAction) {
                TapWorld(CentreOf(hole));
                StepSeconds(2);
                return true;
            }
        }
        return false;
    }

    static void DragToSecondSlot(const SceneObject& hole)
    {
        const Vec2 from = Camera::Main().WorldToScreen(CentreOf(hole));
        const TeamNoviceGuide* guide = hole.GetInParents<TeamNoviceGuide>();
        // A failed assertion leaves only this helper, which has to return void for it.
        ASSERT_TRUE(guide);
        const Vec2 to = Camera::Main().WorldToScreen(CentreOf(guide->TipObj2->Object()));
        Input::FeedTouchDown(0, from);
        StepFrames(2);
        // The finger travels a tenth of the way at a time with two frames for each move, so the
        // game sees a drag and not a jump: over 200 pixels it moves 20 at once. The release is
        // then fed at the slot itself.
        for (float k = 0.1f; k <= 1.0f; k += 0.1f) {
            Input::FeedTouchMove(0, glm::mix(from, to, k));
            StepFrames(2);
        }
        StepFrames(5);
        Input::FeedTouchUp(0, to);
        StepSeconds(2);
    }

    // Covers what a story may leave locked: its chart, the HUD's buttons, the player's control,
    // the mask and the darkened screen. The text in where only labels the failures.
    static void ExpectCanGoOn(const std::string& where)
    {
        StepSeconds(3);
        EXPECT_FALSE(IsStoryRunning()) << where;
        EXPECT_TRUE(Game::MainHUD()->Object().Require<WidgetGroup>().Interactable) << where;
        EXPECT_TRUE(SpawnQuad::Instance().CanControl) << where;
        EXPECT_FALSE(Game::HUD->CommonMask->IsActiveSelf()) << where;
        EXPECT_LE(Game::HUD->Screen->Alpha(), 0) << where;
    }

    // Builds on a lot as its dialog does, and lets the announcement go on to the building's story.
    static void Construct(MotherBaseBuildingType type)
    {
        // Stays false when no lot has the type, and then the assertion below names the building
        // that was asked for.
        bool isBuilding = false;
        for (MotherBaseEmptyBuilding* lot : SceneObject::FindAllOfType<MotherBaseEmptyBuilding>()) {
            if (lot->Building->BuildingType == type)
                isBuilding = lot->TryConstruct();
        }
        ASSERT_TRUE(isBuilding) << EnumName(type);
        StepSeconds(10);
        SceneObject* announcement = SceneObject::FindAnywhere("NewBuildingDialog");
        ASSERT_TRUE(announcement);
        announcement->FindDescendant("Continue")->Require<Button>().Press();
        StepSeconds(1);
    }

    // Returns as soon as a chart appears and fails after twenty seconds without one, 200 looks a
    // tenth of a second apart.
    static void WaitForStory()
    {
        for (int i = 0; i < 200 && !IsStoryRunning(); ++i)
            StepSeconds(0.1);
        ASSERT_TRUE(IsStoryRunning());
    }

    static void EnterPrison()
    {
        // The story begins some time after the skip, so it gets up to ten seconds to start.
        // PlayOneStep would otherwise be asked about a story that is not there yet.
        SkipToPrison();
        for (int i = 0; i < 100 && !IsStoryRunning(); ++i)
            StepSeconds(0.1);
        ASSERT_TRUE(IsStoryRunning());
    }
};

TEST_F(FirstHour, ThePrisonStoryCanBeBrokenOffAtEveryStepAndPlaysAgainWithoutPilingUp)
{
    EnterPrison();
    // Read after a single entry into the prison. The rounds below enter it twice and expect the
    // same value, so a bonus added again on each entry would show.
    const float bonusTimes = Player().GetStatValue(StatType::ZombieBasicAttributesTimes);
    int steps = 0;
    while (PlayOneStep())
        ++steps;
    EXPECT_GE(steps, 7);
    EXPECT_FALSE(IsStoryRunning());

    // Runs from breaking off before the first step up to breaking off after the last: seven steps
    // make eight rounds, each with two restarts.
    for (int stop = 0; stop <= steps; ++stop) {
        Restart();
        EnterPrison();
        for (int i = 0; i < stop; ++i)
            PlayOneStep();
        Restart();
        EnterPrison();
        EXPECT_FLOAT_EQ(Player().GetStatValue(StatType::ZombieBasicAttributesTimes), bonusTimes) << stop;
        while (PlayOneStep()) {
        }
        EXPECT_FALSE(IsStoryRunning()) << stop;
        EXPECT_TRUE(Game::MainHUD()->Object().Require<WidgetGroup>().Interactable) << stop;
        EXPECT_TRUE(SpawnQuad::Instance().CanControl) << stop;
        EXPECT_FALSE(Game::HUD->CommonMask->IsActiveSelf()) << stop;
        EXPECT_LE(Game::HUD->Screen->Alpha(), 0) << stop;
        // The lineup must be the same two units in the same order after every round, so a second
        // grant of either would fail here.
        EXPECT_THAT(Player().GetSelectTeam().UnitIds, testing::ElementsAre(10007, 10000, -1, -1, -1, -1)) << stop;
    }
}

// A story of the base, and the step after which the game is killed.
struct BreakOff {
    std::string Story;
    int Stop = 0;
};

// GoogleTest finds this by the type of its argument and uses it to print the parameter of a
// failing case.
void PrintTo(const BreakOff& breakOff, std::ostream* out)
{
    *out << breakOff.Story << " after step " << breakOff.Stop;
}

class KilledInTheStory : public FirstHour, public testing::WithParamInterface<BreakOff> {
protected:
    // Everything that the guides need, saved before they begin.
    void Prepare()
    {
        LogIn();
        SkipToBase();
        UserData& player = Player();
        for (const auto area : {MotherBaseAreaSwitchType::BloodBuilding, MotherBaseAreaSwitchType::DrawIdeaBuilding})
            player.EnableArea(area);
        for (const auto currency : {CurrencyType::Blood, CurrencyType::Money, CurrencyType::BuildingMaterial,
                                    CurrencyType::BiologicalMaterial, CurrencyType::Brain})
            player.SetCurrencyValue(currency, 400);
        player.ClaimItem(7, 1);
        player.UnlockZombie(10001);
        player.UnlockLevelIds.push_back(1);
        // The save comes after the last grant and before the restart, so that the new session
        // starts with all of them.
        CenterControlComponent::SaveGame();
        Restart();
        LogIn();
        SkipToBase();
    }

    // Each branch does what sets its story off, and the shared wait at the end makes sure that a
    // chart is running before steps are counted.
    void Reach(const std::string& story)
    {
        if (story == "GainBase") {
            LogIn();
            SkipToLevel(GoalComponent::FirstLevelId);
            Game::Goal->BattleSuccess();
        } else if (story == "Blood") {
            Prepare();
            Construct(MotherBaseBuildingType::Blood);
        } else if (story == "Team") {
            Prepare();
            SkipToMap();
        } else if (story == "Drawing") {
            Prepare();
            Construct(MotherBaseBuildingType::DrawIdea);
        } else if (story == "Research") {
            Prepare();
            Construct(MotherBaseBuildingType::DrawIdea);
            // The drawing story is started and played to its end before the next building, because
            // the lot for UpgradeZombie belongs to an area that comes with the finished DrawIdea
            // building.
            WaitForStory();
            while (PlayOneStep()) {
            }
            Construct(MotherBaseBuildingType::UpgradeZombie);
        }
        WaitForStory();
    }

    // A construction that is still pending counts as built, since the kill may fall before its
    // completion has been taken in.
    static bool IsBuilt(MotherBaseBuildingType type)
    {
        return Player().IsBuildingConstructionComplete(type) || Contains(Player().PendingConstructions, type);
    }
};

// The game dies after a step of a story: once it is started again the player is not stuck, and what the story's
// building or level gave him stays.
TEST_P(KilledInTheStory, LeavesThePlayerFreeToGoOn)
{
    const BreakOff& breakOff = GetParam();
    Reach(breakOff.Story);
    for (int step = 0; step < breakOff.Stop; ++step)
        ASSERT_TRUE(PlayOneStep()) << "the story has only " << step << " steps";
    // The kill must hit a running story, or the case would prove nothing about breaking off.
    ASSERT_TRUE(IsStoryRunning()) << "the story has ended";
    RestartKilled();
    LogIn();
    for (int i = 0; i < 100 && Place() == "loading"; ++i)
        StepSeconds(0.1);
    // This guide belongs to the map, so the player goes back there and plays whatever is still
    // offered before the checks. The other stories must leave him free right after the login.
    if (breakOff.Story == "Team") {
        SkipToMap();
        StepSeconds(1);
        while (PlayOneStep()) {
        }
    }
    ExpectCanGoOn(Place());
    if (breakOff.Story == "GainBase") {
        EXPECT_TRUE(Player().AnalyzeData.GetBool("HasMotherBase"));
        EXPECT_TRUE(Player().IsAreaEnabled(MotherBaseAreaSwitchType::BloodBuilding));
        EXPECT_EQ(Place(), "base");
    } else if (breakOff.Story == "Blood") {
        // A building whose completion was not saved yet is offered again, at the price that was not saved either.
        EXPECT_TRUE(IsBuilt(MotherBaseBuildingType::Blood) ||
                    BuildingRules::CanConstruct(MotherBaseBuildingType::Blood));
    } else if (breakOff.Story == "Team") {
        EXPECT_TRUE(Player().HasUnlockZombie(10001));
    } else if (breakOff.Story == "Drawing") {
        EXPECT_TRUE(IsBuilt(MotherBaseBuildingType::DrawIdea) ||
                    BuildingRules::CanConstruct(MotherBaseBuildingType::DrawIdea));
        // The next area is demanded only if the completion itself was saved, as the two belong
        // together.
        if (Player().IsBuildingConstructionComplete(MotherBaseBuildingType::DrawIdea))
            EXPECT_TRUE(Player().IsAreaEnabled(MotherBaseAreaSwitchType::UpgradeZombieBuilding));
    } else if (breakOff.Story == "Research") {
        EXPECT_TRUE(IsBuilt(MotherBaseBuildingType::UpgradeZombie) ||
                    BuildingRules::CanConstruct(MotherBaseBuildingType::UpgradeZombie));
    }
}

// The number beside a story is how many stops it gets, counted from zero: Blood with 3 is killed
// after 0, 1 and 2 steps. The five stories make 4 + 3 + 4 + 3 + 5 = 19 cases.
std::vector<BreakOff> EveryStep()
{
    const std::vector<std::pair<std::string, int>> stories{
        {"GainBase", 4}, {"Blood", 3}, {"Team", 4}, {"Drawing", 3}, {"Research", 5}};
    std::vector<BreakOff> breakOffs;
    for (const auto& [story, steps] : stories) {
        for (int stop = 0; stop < steps; ++stop)
            breakOffs.push_back({story, stop});
    }
    return breakOffs;
}

INSTANTIATE_TEST_SUITE_P(FirstHour, KilledInTheStory, testing::ValuesIn(EveryStep()),
                         [](const testing::TestParamInfo<BreakOff>& info) {
                             // Gives names such as BloodAfter2. GoogleTest does not accept spaces
                             // in a test name, so the text of PrintTo cannot serve here.
                             return info.param.Story + "After" + std::to_string(info.param.Stop);
                         });

} // namespace
