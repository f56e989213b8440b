/*
 * Plays the pieces of the HUD as a user would: it sets up the player, the battle world and the
 * goals, taps widgets by their path, steps time and reads back texts, sizes and alpha. HudPieces
 * holds the helpers that bring skills, targets, goals and a level into the scene, and FullHud uses
 * them again to photograph whole screens in two languages. Changes reach the widgets only as
 * frames pass, so most checks come after a step. Several tests pick times on both sides of a
 * deadline, and changing one of them can make the test prove nothing.
 */
#include "battle/core/BattleWorld.h"
#include "battle/core/TimeSystem.h"
#include "config/levels/ChapterDatabase.h"
#include "config/skills/CharacterSkillDatabase.h"
#include "engine/entities/Transforms.h"
#include "engine/gfx/Camera.h"
#include "engine/scene/FrameLoop.h"
#include "engine/widgets/Canvas.h"
#include "game/CenterControlComponent.h"
#include "game/support/HudTest.h"
#include "levels/goals/GoalComponent.h"
#include "meta/ads/AdButtons.h"
#include "meta/team/UnitSlot.h"
#include "player/UserDataFile.h"
#include "support/TestContent.h"
#include "ui/core/Screens.h"
#include "ui/dialogs/TipDialog.h"
#include "ui/hud/AlertIndicator.h"
#include "ui/hud/ChapterStoryUI.h"
#include "ui/hud/ChapterTitle.h"
#include "ui/hud/CharacterSkillButton.h"
#include "ui/hud/CurrencyTip.h"
#include "ui/hud/CurrencyUI.h"
#include "ui/hud/HUDComponent.h"
#include "ui/hud/HpBar.h"
#include "ui/hud/LevelInfoPreview.h"
#include "ui/hud/Main.h"
#include "ui/hud/Observer.h"
#include "ui/hud/PopUpRewardTip.h"
#include "ui/hud/TopTip.h"

namespace {

using namespace Gloamrun;
using namespace Testing;
using testing::ElementsAre;
using testing::SizeIs;

// Used as the first of four consecutive unit ids, up to Shambler + 3.
constexpr int Shambler = 10000;
constexpr int NoUnit = Team::EmptySlot;
constexpr int RallySkill = 0;
constexpr int ThunderSkill = 2;

class HudPieces : public HudTest {
protected:
    static double Money() { return Player().GetCurrencyValue(CurrencyType::Money); }
    static int SelectedUnit() { return Game::CenterControl->SelectUnitSlot->UnitId; }

    // Both bring a bare object named "Targeting" into the scene.
    void EquipSkills()
    {
        // Points the logic of both skills at the same bare template, so that a test can tell an
        // armed skill by an object called "Targeting". Config data is const here, hence the cast.
        for (const int id : {RallySkill, ThunderSkill}) {
            const auto& logic = Config<CharacterSkillDatabase>().GetCharacterSkillConfig(id)->SkillLogicReference;
            const_cast<AssetRef<Template>&>(logic).Address = "Targeting";
            Player().CharacterSkills[id] = {id, 1};
        }
        Content.Add("screens/Targeting.json", R"({"Name": "Targeting"})");
        Player().EquipCharacterSkill = {RallySkill, ThunderSkill};
        // Comes after the template, the owned skills and the equipped pair are in place. SkillA
        // then holds RallySkill and SkillB holds ThunderSkill.
        Hud().RefreshSkill();
        StepSeconds(1.2);
    }

    static Entity AddTarget(Vec2 position)
    {
        const Entity target = BattleWorld().Create();
        BattleWorld().Add(target, WorldTransform::At({position, 0}));
        // With 100 points of health, a value set later reads as a percentage: 25 is a quarter of
        // the bar.
        BattleWorld().Add(target, HPData{Value(100)});
        return target;
    }

    // One goal with a sub-goal of each type, all bound to the target.
    std::shared_ptr<RunTimeGoal> AddGoal(LevelGoalType kind, const std::vector<GoalType>& types, Entity target = {})
    {
        Goal& goal = m_Goals.emplace_back();
        goal.LevelGoalType = kind;
        for (const GoalType type : types)
            goal.SubGoals.push_back({.Name = Config<ChapterDatabase>().ChapterConfigs[0].Name, .GoalType = type});

        const auto started = std::make_shared<RunTimeGoal>(RunTimeGoal{.Goal = &goal});
        // Takes the address of each sub-goal, so it must run after the last push_back above, which
        // could move the elements.
        for (const SubGoal& subGoal : goal.SubGoals) {
            const auto record =
                std::make_shared<GoalBindData>(GoalBindData{.SubGoal = &subGoal, .EntityGoals = {{target}}});
            started->SubGoalBindDataList.push_back(record);
            if (subGoal.GoalType == GoalType::Time) {
                // The same record is in the list and in TimeGoalData, so both see one remaining
                // time. 65.9 seconds is shown as "1:05 left": the fraction is cut off, not rounded
                // up to 1:06, and the step below still leaves more than 65 seconds.
                record->RemainTime = Value(65.9f);
                started->TimeGoalData = record;
            }
        }
        Hud().AddMission(started);
        StepSeconds(0.3);
        return started;
    }

    static void ShowLevel()
    {
        Game::Goal->LevelDataConfig = &Config<ChapterDatabase>().ChapterConfigs[0].Levels[1];
        // 125.7 seconds is 2 minutes and 5.7 seconds, which the stage clock shows as "2:05".
        Game::Goal->LevelTime = 125.7f;
        Game::Goal->CurrentStage = 1;
        Hud().RefreshLevelName();
    }

    TemporaryContent Content;

private:
    // A deque, because the running goals keep plain pointers to these elements. Its emplace_back
    // leaves existing elements where they are, while a growing vector would move them and leave
    // the pointers dangling.
    std::deque<Goal> m_Goals;
};

TEST_F(HudPieces, TheTeamBarSelectsItsFirstFilledSlotAndThenWhatIsTapped)
{
    // Slot 0 is empty, so the selection has to skip to slot 1. Slot 2 holds an id and is still
    // expected to show its placeholder.
    Hud().RefreshTeam({"Pack", {NoUnit, Shambler, 987654, Shambler + 1}});
    EXPECT_EQ(SelectedUnit(), Shambler);
    EXPECT_TRUE(Shows("Slot1/Selected"));
    EXPECT_TRUE(Shows("Slot2/Placeholder"));
    EXPECT_FALSE(Shows("Slot3/Selected"));
    const std::string firstCost = TextOf("Team/Cost");

    Tap("Slot3");
    // A tap on an empty slot must leave the selection alone, so the unit of slot 3 stays selected.
    Tap("Slot0");
    EXPECT_EQ(SelectedUnit(), Shambler + 1);
    EXPECT_NE(TextOf("Team/Cost"), firstCost);

    // An empty team must clear both the selection and the cost. The next refresh then starts again
    // from the first filled slot, although slot 3 was the last one tapped.
    Hud().RefreshTeam({});
    EXPECT_EQ(SelectedUnit(), NoUnit);
    EXPECT_EQ(TextOf("Team/Cost"), "");
    Hud().RefreshTeam({"Pack", {Shambler, NoUnit, NoUnit, Shambler + 1}});
    EXPECT_EQ(SelectedUnit(), Shambler);
    EXPECT_FALSE(Shows("Slot3/Selected"));
}

TEST_F(HudPieces, ABarMarksItsLimitOnlyWhileItIsReached)
{
    Player().SetCurrencyMaxValue(CurrencyType::Brain, 50);
    Player().SetCurrencyValue(CurrencyType::Brain, 50);
    StepFrames();
    EXPECT_TRUE(Shows("Brain/Max"));
    // 50 less 12.5 leaves 37.5, which is 0.75 of the limit of 50. The label keeps the half.
    Player().Afford(CurrencyType::Brain, 12.5);
    StepFrames();
    EXPECT_FALSE(Shows("Brain/Max"));
    EXPECT_EQ(TextOf("Brain/Label"), "37.5");
    EXPECT_FLOAT_EQ(The<Image>("Brain/Progress").Fill(), 0.75f);
}

TEST_F(HudPieces, OnlyOneSkillIsArmedAndCancellingCoolsItDown)
{
    EquipSkills();
    Tap("SkillA");
    // The handle turns false once its object is destroyed, which shows that arming SkillB removes
    // the targeting of SkillA instead of leaving two in the scene.
    const Handle<SceneObject> firstTargeting = FindShown("Targeting");
    ASSERT_TRUE(firstTargeting);

    Tap("SkillB");
    EXPECT_FALSE(firstTargeting);
    // SkillA was cancelled by the tap on SkillB and is cooling down, so this tap must neither arm
    // it nor disturb SkillB.
    Tap("SkillA");
    EXPECT_FALSE(Hud().SkillA->IsOn());
    EXPECT_TRUE(Hud().SkillB->IsOn());

    // A second tap on an armed skill cancels it and removes its targeting.
    Tap("SkillB");
    EXPECT_FALSE(Hud().SkillB->IsOn());
    EXPECT_FALSE(Shows("Targeting"));
}

TEST_F(HudPieces, AButtonWithoutASkillShowsNoIconAndIgnoresTaps)
{
    EquipSkills();
    // The slot has just held a skill, so the refresh must also take away the old icon. The button
    // itself stays visible.
    Player().EquipCharacterSkill.SkillB = -1;
    Hud().RefreshSkill();
    StepSeconds(1.2);
    EXPECT_TRUE(Shows("SkillA/Icon"));
    EXPECT_TRUE(Shows("SkillB"));
    EXPECT_FALSE(Shows("SkillB/Icon"));
    Tap("SkillB");
    EXPECT_FALSE(Hud().SkillB->IsOn());
    EXPECT_FALSE(Shows("Targeting"));
    Hud().SetSkillActive(false);
    EXPECT_FALSE(Shows("SkillA"));
    EXPECT_FALSE(Shows("SkillB"));
}

TEST_F(HudPieces, ASkillsLockAndItsCoolDownDoNotLiftEachOther)
{
    EquipSkills();
    const Button& button = *Hud().SkillA->Button;
    // The two seconds of cooling down and the lock are separate reasons for the button to be
    // unusable. Lifting the lock during the cool-down must not enable it, and neither must the end
    // of the cool-down while the lock is on. Only when both are gone is it usable.
    Hud().SkillA->ShowColdDown(2);
    Hud().SetSkillInteractable(true);
    EXPECT_FALSE(button.IsUsable());

    Hud().SetSkillInteractable(false);
    StepSeconds(3);
    EXPECT_FALSE(button.IsUsable());
    Hud().SetSkillInteractable(true);
    EXPECT_TRUE(button.IsUsable());
}

TEST_F(HudPieces, TheGoalListShowsProgressAndTimeAndOpensWhenLong)
{
    ShowLevel();
    const auto goal = AddGoal(LevelGoalType::Main, {GoalType::Protect, GoalType::Time});
    EXPECT_EQ(The("Mission/Content").Object().ChildCount(), 1);
    // One goal with two sub-goals reads "0 / 1", not "0 / 2".
    EXPECT_EQ(TextOf("Mission/Progress"), "0 / 1");
    EXPECT_EQ(TextOf("Mission/Numbers/Time"), "1:05 left");
    EXPECT_EQ(TextOf("Mission/StageTime"), "2:05");
    // The tip is there only while the finger is down, so the test holds the press and lifts it
    // separately.
    Press("Mission/Stage");
    EXPECT_TRUE(Shows("StageTimeTip"));
    Lift();
    EXPECT_FALSE(Shows("StageTimeTip"));

    // The list is as tall as its rows and the footer, and closed at most 270 whatever the rows' heights.
    const float oneRow = The("Mission/Content").Size().y + 65;
    // The 65 added to the content's height is the footer. With a single row the sum stays under
    // the closed limit, so nothing is cut and no fade is needed.
    EXPECT_FLOAT_EQ(The("GoalScrollView").Size().y, oneRow);
    EXPECT_FALSE(Shows("CutFade"));
    AddGoal(LevelGoalType::Branch, {GoalType::Hp, GoalType::Collect, GoalType::KillAll});
    StepSeconds(0.3);
    // Makes sure that the list really is too long for the closed view. Without this, the checks of
    // the limit and the fade would say nothing.
    ASSERT_GT(The("Mission/Content").Size().y + 65, 270);
    EXPECT_FLOAT_EQ(The("GoalScrollView").Size().y, 270);
    // The rows that go on below the foot fade into it.
    EXPECT_TRUE(Shows("CutFade"));
    Tap("Mission/More");
    StepSeconds(0.3);
    // Once opened, the list takes its full height up to 1000.
    EXPECT_FLOAT_EQ(The("GoalScrollView").Size().y, std::min(The("Mission/Content").Size().y + 65, 1000.0f));
    EXPECT_FALSE(Shows("CutFade"));

    Hud().DestroyAllMission();
    Hud().RefreshMission();
    EXPECT_FALSE(Shows("Mission"));
}

TEST_F(HudPieces, AMarkerPointsToAMainTargetOutOfViewUntilItsGoalEnds)
{
    const Entity target = AddTarget({100, 0});
    // A branch goal on the same target gets no marker, so the marker found further down belongs to
    // the main goal.
    AddGoal(LevelGoalType::Branch, {GoalType::KillTarget}, target);
    EXPECT_FALSE(Shows("GoalIndicator"));

    const auto goal = AddGoal(LevelGoalType::Main, {GoalType::KillTarget}, target);
    // The target lies straight to the right of the origin and out of view, so the marker waits
    // near the right edge and its arrow points the way.
    EXPECT_LT(glm::distance(The("GoalIndicator").ScreenBounds().Center(), Vec2(980, 960)), 1);
    EXPECT_NEAR(The("GoalIndicator/Arrow").Object().LocalRotation(), -45, 0.1);
    EXPECT_EQ(The<WidgetGroup>("GoalIndicator").Alpha, 1);

    BattleWorld().Get<WorldTransform>(target) = WorldTransform::At({1, 1, 0});
    StepFrames();
    // While the target is in view, the marker still exists and is only transparent. It goes away
    // for good when the goal ends, here by failing.
    EXPECT_EQ(The<WidgetGroup>("GoalIndicator").Alpha, 0);
    goal->GoalStatus = GoalStatus::Failed;
    StepFrames();
    EXPECT_FALSE(Shows("GoalIndicator"));
}

TEST_F(HudPieces, ABossBarDropsAtOnceTrailsAndGoesWithItsBoss)
{
    const Entity boss = AddTarget({});
    const Handle<HpBar> bar = EntityHpBar::Create(boss, "[Unit.Singer]").HpBar;
    const float full = bar->Fill->Size().x;
    BattleWorld().Get<HPData>(boss).Hp.CurrentValue = 25;
    // Long enough for the fill to have dropped, yet too short for the trailing bar to have
    // started. One more second lets that one catch up at a quarter of the full width.
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(bar->Fill->Size().x, full / 4);
    EXPECT_FLOAT_EQ(bar->DelayFill->Size().x, full);
    StepSeconds(1);
    EXPECT_FLOAT_EQ(bar->DelayFill->Size().x, full / 4);

    BattleWorld().Destroy(boss);
    StepFrames();
    // The bar must notice by itself, within one frame, that its entity has been destroyed.
    EXPECT_FALSE(bar);
}

TEST_F(HudPieces, ObservingStopsTheBattleAndItsExitWorksThroughTheLock)
{
    // Gives the observer's mission preview something to count.
    AddGoal(LevelGoalType::Main, {GoalType::KillTarget});
    Hud().Observer->SetActive(true);
    StepSeconds(0.3);
    Photograph("Observer");
    EXPECT_EQ(TimeSystem::TimeScale(), 0);
    // Observing locks the HUD's other buttons. The exit has to work all the same, and it must undo
    // everything: the time scale, the flag and the lock.
    EXPECT_FALSE(Hud().MenuButton->IsUsable());
    EXPECT_EQ(TextOf("MissionPreview/Progress"), "0 / 1");

    Tap("Observer/Exit");
    EXPECT_EQ(TimeSystem::TimeScale(), 1);
    EXPECT_FALSE(CenterControlComponent::IsInObserver);
    EXPECT_TRUE(Hud().MenuButton->IsUsable());
}

TEST_F(HudPieces, RewardsShareATipAndAreCreditedWhenTheyLand)
{
    PopUpRewardTip::CreateTip(Vec3{}, CurrencyType::Money, 1000);
    PopUpRewardTip::CreateTip(Vec3{}, CurrencyType::Money, 9);
    // An amount below zero must be ignored: the total is 1000 + 9 = 1009, where counting it would
    // give 1004.
    PopUpRewardTip::CreateTip(Vec3{}, CurrencyType::Money, -5);
    StepSeconds(0.5);
    EXPECT_EQ(Money(), 0);
    // All three calls end up in a single tip, and at half a second nothing has been credited yet.
    EXPECT_EQ(The("PopUpRewardTip").Object().ChildCount(), 1);
    StepSeconds(2.3);
    EXPECT_EQ(Money(), 1009);
    EXPECT_EQ(TextOf("CurrencyTip"), "1,009");
    // The old tip must be gone first, so that the count of 1 below shows that its container left
    // the column with it.
    ASSERT_TRUE(StepUntil([] { return !Shows("CurrencyTip"); }, 2));

    Hud().ShowCurrency(CurrencyType::Diamond);
    StepFrames(2);
    EXPECT_EQ(The("RightTip").Object().ChildCount(), 1);
}

// Over the base, where the view is widest, a reward claimed at the top of the phone flies down to its bezel. It lands
// at the same moment whether the game draws sixty frames a second or a slow device ten, well within its time.
TEST_F(HudPieces, ARewardLandsInItsTimeAtAnyFrameRate)
{
    constexpr float BaseViewSize = 32.5f;
    Camera::Main().Size = BaseViewSize;
    // The camera's size was set directly, so the canvases are fitted again before anything is
    // tapped or measured.
    Canvas::FitAllToScreen();
    Tap("SmartPhoneButton");
    StepSeconds(1);
    const std::array<Vec2, 4> display = The("SmartPhoneWindow/Display").WorldCorners();
    // Starting at a corner of the phone's display gives the icons a long way to fly.
    const Vec3 claim{display[2], 0};
    std::vector<double> landings;
    for (const float step : {1 / 60.0f, 1 / 30.0f, 1 / 10.0f}) {
        const double before = Money();
        PopUpRewardTip::CreateTip(claim, CurrencyType::Money, 50);
        double elapsed = 0;
        // The limit of six seconds ends the loop when a reward is never credited. The test then
        // fails on the 3.5 seconds below instead of hanging.
        while (Money() == before && elapsed < 6) {
            FrameLoop::Step(step);
            elapsed += step;
        }
        landings.push_back(elapsed);
    }
    for (const double landing : landings) {
        EXPECT_LT(landing, 3.5) << "every icon had landed before the time was up";
        // Times are counted in whole frames, so the slow run can be off by up to 0.1 seconds from
        // that alone. The run at thirty frames serves as the reference.
        EXPECT_NEAR(landing, landings[1], 0.25);
    }
}

TEST_F(HudPieces, ARewardWaitsOutOfSightWhileAMessageBoxIsUp)
{
    // The tip is made before the message box, so it has to react to a box that opens later.
    PopUpRewardTip::CreateTip(Vec3{}, CurrencyType::Money, 50);
    TipDialog::Show(TipType::Warning, "The video could not be played.");
    StepFrames(2);
    EXPECT_EQ(Money(), 0);
    // Hidden by its alpha alone. The tip still exists, and it is visible again within two frames
    // of the box's end.
    EXPECT_EQ(The<WidgetGroup>("PopUpRewardTip").Alpha, 0);

    The<TipDialog>("TipDialog").Dispose();
    StepFrames(2);
    EXPECT_EQ(The<WidgetGroup>("PopUpRewardTip").Alpha, 1);

    // Out of sight, the reward still pays once its time is up, whether the message box is answered or not.
    TipDialog::Show(TipType::Warning, "The video could not be played.");
    StepFrames(2);
    EXPECT_EQ(The<WidgetGroup>("PopUpRewardTip").Alpha, 0);
    StepSeconds(5);
    EXPECT_EQ(Money(), 50);
    EXPECT_TRUE(Shows("TipDialog"));
}

TEST_F(HudPieces, ACurrencyTipStaysFiveSecondsAfterItIsFirstShown)
{
    Hud().ShowCurrency(CurrencyType::Diamond);
    StepSeconds(4.8);
    // Comes 4.8 seconds into the five. A countdown that started again would keep the tip until 9.8
    // seconds, while the check below looks at 5.4.
    Hud().ShowCurrency(CurrencyType::Diamond);
    EXPECT_TRUE(Shows("CurrencyTip"));
    // Asking again keeps the countdown running.
    StepSeconds(0.6);
    EXPECT_FALSE(Shows("CurrencyTip"));
}

// The phone fills the screen with its pages, so while it shows the counters gather in its bezel beside the home button.
TEST_F(HudPieces, WhileThePhoneShowsTheCurrencyTipsKeepToItsBezel)
{
    // Gives the lowest and highest corner of a widget in world space. Taking the minimum and
    // maximum of all four makes it independent of the order of the corners and of any rotation.
    const auto box = [](std::string_view path) {
        const std::array<Vec2, 4> corners = The(path).WorldCorners();
        Vec2 low = corners[0];
        Vec2 high = corners[0];
        for (const Vec2 corner : corners) {
            low = glm::min(low, corner);
            high = glm::max(high, corner);
        }
        return std::pair(low, high);
    };
    AdButton::Offer("UI/MaterialAdButton", {});
    StepFrames(2);
    Tap("SmartPhoneButton");
    StepSeconds(1);
    ASSERT_TRUE(Shows("SmartPhoneWindow/Display"));
    for (const CurrencyType type :
         {CurrencyType::Money, CurrencyType::Blood, CurrencyType::Brain, CurrencyType::Diamond})
        Hud().ShowCurrency(type);
    StepSeconds(1);
    const auto [displayLow, displayHigh] = box("SmartPhoneWindow/Display");
    const float homeLeft = box("SmartPhoneWindow/HomeButton").first.x;
    SceneObject& column = The("RightTip").Object();
    // The ad's offer and four currencies. The count has to be right before the loop, or a missing
    // container would pass unnoticed.
    ASSERT_EQ(column.ChildCount(), 5);
    SceneObject* offer = nullptr;
    for (SceneObject* container : column.Children()) {
        // The ad's offer is too tall for the bezel, and waits for the phone to close.
        if (container->Get<WidgetGroup>() && container->Get<WidgetGroup>()->Alpha == 0) {
            // The offer is recognised by being hidden, so it is left out of the checks on
            // position.
            offer = container;
            continue;
        }
        // Checks every nested rectangle and not just the container, since an icon or a label could
        // stick out of it. The margin of 0.001 allows for rounding.
        for (Rect* part : container->GetAllInChildren<Rect>()) {
            const std::array<Vec2, 4> corners = part->WorldCorners();
            for (const Vec2 corner : corners) {
                EXPECT_LE(corner.y, displayLow.y + 0.001f) << part->Object().Name;
                EXPECT_GE(corner.x, displayLow.x - 0.001f) << part->Object().Name;
                EXPECT_LE(corner.x, homeLeft + 0.001f) << part->Object().Name;
            }
        }
    }

    // Shows that the loop did find a hidden container, before the pointer is used below.
    ASSERT_TRUE(offer);

    Tap("SmartPhoneWindow/CloseButton");
    StepSeconds(1);
    // The lower edge of the column must now lie above the lower edge of the display, whereas in
    // the bezel its parts lay below that edge.
    EXPECT_GT(box("RightTip").first.y, displayLow.y) << "back beside the chapter panel";
    EXPECT_EQ(offer->Get<WidgetGroup>()->Alpha, 1);

    // Hidden behind the phone, the offer still runs out on time.
    const Handle<SceneObject> button = The("MaterialAdButton").Object();
    Tap("SmartPhoneButton");
    StepSeconds(1);
    ASSERT_TRUE(Shows("SmartPhoneWindow/Display"));
    // Spent with the phone open and the offer out of sight. Its time must go on running, so the
    // button no longer exists at the end.
    StepSeconds(29);
    EXPECT_FALSE(button);
}

TEST_F(HudPieces, ARewardSurvivesASaveInMidFlightAndATipThatNeverLoads)
{
    // Writes the player to disk and reads the file back, so it tells what a restart would find and
    // not what memory holds.
    const auto savedMoney = [] {
        UserDataFile::Save("Player", Player());
        return UserDataFile::Load("Player")->GetCurrencyValue(CurrencyType::Money);
    };
    Content.Add("screens/UI/CurrencyTip.json", "{ broken");
    PopUpRewardTip::CreateTip(Vec3{}, CurrencyType::Money, 70);
    // Checked before any frame has passed, so the save has to include a reward that is still on
    // its way.
    EXPECT_EQ(savedMoney(), 70);

    StepSeconds(5.5);
    EXPECT_THAT(Errors.Take(), SizeIs(1));
    EXPECT_EQ(Money(), 70);
    // Still 70 and not 140: once the reward has landed, it must no longer be added to the save as
    // one in flight. The single error above comes from the broken tip, which must not hold up the
    // payment.
    EXPECT_EQ(savedMoney(), 70);
}

TEST_F(HudPieces, TopTipsTakeTurns)
{
    // Static, because a local class cannot use the automatic variables of the function around it.
    static std::vector<std::string> shown;
    shown.clear(); // by a run of this test before, in the same process
    struct BriefTip : UIObjectBase {
        // Notes the start of its turn, waits a second and ends it by disposing itself.
        Routine RunFlowchart() override
        {
            shown.push_back(Object().Name);
            co_await Seconds(1);
            Dispose();
        }
    };
    for (const char* name : {"first", "second"})
        Hud().TopTip->AddUIObjectBase(SceneObject::Create(name).Add<BriefTip>());
    // Both tips are queued at the same moment. At 0.9 seconds the first still has its turn, and at
    // 1.2 the second must have started.
    StepSeconds(0.9);
    EXPECT_THAT(shown, ElementsAre("first"));
    StepSeconds(0.3);
    EXPECT_THAT(shown, ElementsAre("first", "second"));
}

TEST_F(HudPieces, CaptionsGoAwayAgain)
{
    const ChapterConfig& chapter = Config<ChapterDatabase>().ChapterConfigs[0];
    bool hasEnded = false;
    // The index 0 is shown as "Chapter 1". The callback refers to hasEnded, so it has to run
    // before the test returns.
    Make<ChapterTitle>(Assets::Require<Template>("UI/ChapterTitle"), Game::HUD->Object())
        .Show(0, chapter, {Forever, [&] { hasEnded = true; }});
    Hud().LevelInfoPreview->ShowLevelInfo(chapter.Levels[0]);
    // Hiding in the same frame must win over the showing just begun, so the label is fully
    // transparent afterwards.
    Hud().LevelInfoPreview->Hide();

    StepSeconds(5);
    Photograph("ChapterTitle");
    EXPECT_EQ(TextOf("ChapterTitle"), "Chapter 1");
    EXPECT_EQ(Hud().LevelInfoPreview->Label->Alpha(), 0);
    EXPECT_FALSE(hasEnded);
    // Brings the total to 7.2 seconds. The title is still up at 5, and both its callback and its
    // removal fall between the two.
    StepSeconds(2.2);
    EXPECT_TRUE(hasEnded);
    EXPECT_FALSE(Shows("ChapterTitle"));
}

class FullHud : public HudPieces, public testing::WithParamInterface<Language> {};

// One scene goes through the base, the map, the battle and a challenge, and each photograph
// carries the language in its name. Each stage builds on what the one before left behind, so the
// order matters.
TEST_P(FullHud, FitsItsTextsInTheBaseOnTheMapAndInBattle)
{
    const std::string language = EnumName(GetParam());
    UseLanguage(GetParam());
    Hud().RefreshTeam({Player().GetSelectTeam().Name, {Shambler, Shambler + 1, Shambler + 2, Shambler + 3}});
    // A very large amount next to a very small one tries the counters at both ends of their width.
    Player().SetCurrencyValue(CurrencyType::Blood, 1e9);
    Player().SetCurrencyValue(CurrencyType::Brain, 7);
    Player().UserWorld.LighthouseOrganization = {true, {200, 160}};
    Player().UnlockMainStory(Config<ChapterDatabase>().ChapterStories[0].MainStories[0].Id);
    Hud().RefreshChapterStory();
    Hud().CheckLightHousePowerBar();
    PopUpRewardTip::CreateTip(Vec3{}, CurrencyType::Money, 1250);
    StepSeconds(0.8);
    Photograph("Base." + language);

    SetShown(Hud().LevelMapButton, false);
    SetShown(Hud().MotherBaseButton, true);
    Hud().CurrencyUis[2]->SetDoubleRewardActive(true);
    StepSeconds(2);
    Photograph("Map." + language);

    // The list type is spelled out because the three members have different types and need a
    // common one.
    for (const Handle<Component> hidden :
         std::initializer_list<Handle<Component>>{Hud().MotherBaseButton, Hud().SmartPhoneButton, Hud().ChapterStoryUi})
        SetShown(hidden, false);
    Hud().SetEditTeamBtnActive(false);
    Player().SetCurrencyValue(CurrencyType::Energy, 42);
    EquipSkills();
    ShowLevel();
    const Entity boss = AddTarget({-40, -10});
    EntityHpBar::Create(boss, Game::Goal->LevelDataConfig->Name);
    AddGoal(LevelGoalType::Main, {GoalType::KillTarget, GoalType::Time}, boss);
    // Marks the only sub-goal as complete after its goal was added, so the list has to be
    // refreshed below to show it.
    AddGoal(LevelGoalType::Branch, {GoalType::KillAll})->SubGoalBindDataList[0]->GoalStatus = GoalStatus::Complete;
    Hud().RefreshMission();
    Hud().RefreshStatisticsData(1000, 1000, 1234);
    Hud().AlertIndicator->UpdateData(2);
    Hud().GetTeamSlot(2)->SetSealState(true);
    Hud().SkillB->ShowColdDown(2);
    BattleWorld().Get<HPData>(boss).Hp.CurrentValue = 60;
    // The battle is photographed with one skill armed and the other cooling down.
    Tap("SkillA");
    StepSeconds(0.5);
    Photograph("Battle." + language);

    SetShown(Hud().StartChallengeButton, true);
    Hud().EndLessShowInformation->SetActive(true);
    Hud().SetStoreBtnUseState(false);
    // Held without a Lift, so that the tip with the stage time is in the picture.
    Press("Mission/Stage");
    Photograph("Challenge." + language);
}

// The language's name becomes the end of the test's name, so a failure tells which one it was.
INSTANTIATE_TEST_SUITE_P(Screens, FullHud, testing::Values(Language::English, Language::ChineseSimplified),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

} // namespace
