/*
 * Plays small levels written as JSON inside the whole game and checks how goals decide an attempt,
 * what they pay and what they trigger. Play overwrites the last level of the last chapter, starts
 * it with no goals, lets the test fill the yard and only then adds the starting goals. Tests bind
 * entities to sub-goals by id, change the world and wait with EndsWithin, then look at the
 * player's record, the money and the dialogs. The last two tests need no level and check how
 * rewards are summed up and worded.
 */
#include "battle/core/BattleWorld.h"
#include "battle/core/DamageComponents.h"
#include "battle/core/LevelSystem.h"
#include "battle/core/MapComponents.h"
#include "battle/core/QuadrantSystem.h"
#include "battle/core/UnitComponents.h"
#include "config/Constant.h"
#include "config/levels/ChapterDatabase.h"
#include "engine/assets/Assets.h"
#include "engine/entities/Transforms.h"
#include "engine/gfx/Sprite.h"
#include "framework/localization/LocalizationComponent.h"
#include "game/CenterControlComponent.h"
#include "game/support/GameTest.h"
#include "game/support/PlayerTest.h"
#include "levels/dialogs/LevelResultDialogs.h"
#include "levels/goals/GoalComponent.h"
#include "levels/goals/GoalComponents.h"
#include "story/Event.h"
#include "support/TestContent.h"
#include "ui/hud/GoalList.h"
#include "ui/hud/Main.h"

namespace Testing {
namespace {

using namespace Gloamrun;
using testing::ElementsAre;
using testing::HasSubstr;

// Has to match the Id written by Play, since SkipToLevel looks the level up by this number.
constexpr int LevelId = 900;
constexpr int Townsperson = 0;

// Plays levels that a test writes itself, on an empty yard, in the whole game.
class Goals : public GameTest {
protected:
    Goals()
    {
        MountTestContent();
        LogIn([] { Player().HasSawOpening = true; });
        // The configuration is handed out as const, and the cast lets a test rewrite one record in
        // place. The pointer to the level stays valid as long as no level is added to or removed
        // from the chapter.
        auto& chapter = const_cast<ChapterDatabase&>(Config<ChapterDatabase>()).ChapterConfigs.back();
        m_Level = &chapter.Levels.back();
    }

    // `prepare` fills the yard before the first goal starts.
    void Play(
        const std::string& fields, const std::function<void()>& prepare = [] {})
    {
        // From the second call in a test on, the goal component still points at this level and has
        // to let go of it before the record is overwritten.
        if (Game::Goal->LevelDataConfig == m_Level)
            Game::Goal->ResetLevelGoal();
        Json level = Json::Parse(R"({"Id": 900, "Name": "[Level.KillAll]", "Scene": "Test/Yard", "GoldStage": null,
                                     "SliverStage": null, "CopperStage": null, "UseAutoScaleScreenInEnter": false})");
        level.Merge(Json::Parse("{" + fields + "}"));
        // Each goal gets a name and is hidden, so a test need not write either; one that wants a
        // visible goal changes the record in `prepare`.
        for (Json& goal : level.Edit("Goals").EditItems())
            goal.Set("Name", "[Level.KillAll]").Set("NeedHide", true);
        // The game never changes a level's record, so screens of the last attempt that are still opening may keep
        // pointing at its goals: keep them alive.
        m_RetiredGoals.push_back(std::move(m_Level->Goals));
        *m_Level = FromJson<LevelDataConfig>(level, "level");
        // The starting goals are taken out of the record while the level loads, otherwise they
        // would begin on an empty yard and a goal such as KillAll could be met at once. They are
        // put back and started after `prepare` and three frames.
        const std::vector<std::string> startingGoals = std::exchange(m_Level->DefaultGoal, {});
        // Clears the dialogs of the last attempt, so that Shown cannot find an old one.
        SceneObject::FindAnywhere("DialogRoot")->DestroyChildren();
        SkipToLevel(LevelId);
        ASSERT_TRUE(StepUntil([] { return CenterControlComponent::IsLevelStart; }));
        prepare();
        StepFrames(3);
        m_Level->DefaultGoal = startingGoals;
        Game::Goal->AddDefaultGoals();
    }

    // A level whose one goal is decided by one sub-goal, "it".
    static std::string DecidedBy(const std::string& subGoal, bool wins = true)
    {
        return fmt::format(R"("DefaultGoal": ["goal"], "Goals": [{{"Id": "goal", "SubGoals": [{{"Id": "it", {}}}],
            "{}": ["it"], "SuccessfulResult": [{{"ResultType": "LevelSuccess"}}],
            "FailedResult": [{{"ResultType": "LevelFail"}}]}}])",
                           subGoal, wins ? "SuccessCondition" : "FailedCondition");
    }

    static Entity SpawnHuman()
    {
        return CenterControlComponent::SpawnUnitEntity(Constant::HumanTeamId, Townsperson, {15, 15, 0});
    }

    // Only queues the damage; it takes effect in a later step. The default is meant to kill
    // outright.
    static void Hurt(Entity unit, float damage = 1e6f) { BattleWorld().Append(unit, DamageEvent{.Damage = damage}); }

    // Returns false if the time runs out first, which tests also use to prove that nothing was
    // decided too early.
    static bool EndsWithin(double seconds)
    {
        return StepUntil([] { return Game::Goal->IsDecided(); }, seconds);
    }

    static double Money() { return Player().GetCurrencyValue(CurrencyType::Money); }

    static std::string Pays(int money)
    {
        return fmt::format(R"({{"Type": "Currency", "Para": {{"Type": "Money", "Count": {}}}}})", money);
    }

    template <class T>
    static T* Shown()
    {
        // A dialog may take a few frames to open after the decision, so it is looked for only
        // after three. The result is null if there is none.
        StepFrames(3);
        return SceneObject::FindOfType<T>();
    }

    LevelDataConfig* m_Level = nullptr;
    // Grows by one entry with each Play and is kept until the fixture goes.
    std::vector<std::vector<Goal>> m_RetiredGoals;
};

TEST_F(Goals, EveryKindOfSubGoalWinsOrLosesOnlyOnceItHolds)
{
    World& world = BattleWorld();
    // Shared between the two halves of a case: the preparation stores the unit here and the
    // fulfilment uses it. It is set anew for every attempt, as the entities of the previous one
    // are gone.
    Entity bound;
    const auto bindHuman = [&] { Game::Goal->AddToGoal("it", bound = SpawnHuman()); };
    const auto killIt = [&] { Hurt(bound); };
    // Returns a function instead of creating the area at once, because the table is built before
    // any level runs. The rule is copied into it, since the parameter is gone by the time Play
    // calls it.
    const auto bindArea = [&](auto rule) {
        return [&, rule] {
            const GoalArea area{.Expression = Expression::GreaterOrEqual, .RequireCount = 1, .Size = {3, 3}};
            Game::Goal->AddToGoal("it", world.Create(PositionData{{10, 20, 0}}, area, rule));
        };
    };
    // In the sliver along the area's right edge, which lies in a cell of its own.
    const auto enterArea = [] {
        // The area is 3 wide around x 10 and so ends at 11.5. A zombie at 11.2 is inside it,
        // though it stands in the cell from 11 to 12, which the area covers only in part.
        CenterControlComponent::SpawnUnitEntity(0, Constant::DefaultZombieUnitId, {11.2f, 20, 0});
    };
    const auto bindHouse = [&] {
        SceneObject::FindAnywhere("House")->SetActive(true);
        // The building and its resident exist only after the house has been converted, so the
        // frames have to pass before the queries.
        StepFrames(3);
        BattleWorld().System<QuadrantSystem>().InitMapSetting();
        Game::Goal->AddToGoal("it", world.Query<>().All<BuildingData>().First());
        bound = world.Query<>().All<HumanData>().First();
    };
    // `Prepare` sets up a state in which the sub-goal does not hold yet, and `Fulfil` makes it
    // hold. For Time 4 the wait of 2.2 seconds and the 1.5 here make 3.7, and the rest passes in
    // the final wait. For KillQuantityTarget one human is hurt before the goal starts, and that
    // death must not count toward the 1 required. LighthousePower at exactly 50 is not enough, but
    // 60 is.
    const struct {
        std::string SubGoal;
        std::function<void()> Prepare, Fulfil;
    } cases[] = {
        {R"("GoalType": "KillAll")", [&] { bound = SpawnHuman(); }, killIt},
        {R"("GoalType": "KillTarget")", bindHuman, killIt},
        {R"("GoalType": "Protect")", bindHuman, killIt},
        {R"("GoalType": "Collect")", bindHuman, [&] { world.Destroy(bound); }},
        {R"("GoalType": "Time", "Para": 4)", [] {}, [] { StepSeconds(1.5); }},
        {R"("GoalType": "UnitInBuilding", "Para": false)", bindHouse, killIt},
        {R"("GoalType": "KillQuantityTarget", "Para": 1)",
         [&] {
             Hurt(SpawnHuman());
             bound = SpawnHuman();
         },
         killIt},
        {R"("GoalType": "AreaGoal")", bindArea(HasUnitGoalArea{UnitType::Zombie, 0}), enterArea},
        {R"("GoalType": "AreaGoal")", bindArea(EscapeGoalArea{UnitType::Zombie, 0}), enterArea},
        {R"("GoalType": "Hp", "Para": {"Expression": "Less", "Value": 1})", bindHuman, [&] { Hurt(bound, 3); }},
        {R"("GoalType": "LightHousePower", "Para": {"Value": 50})",
         [] { Player().UserWorld.LighthouseOrganization.Power.CurrentValue = 50; },
         [] { Player().UserWorld.LighthouseOrganization.Power.CurrentValue = 60; }},
        {R"("GoalType": "GoalValue", "Para": {"Key": "heat", "Condition": {"Value": 1}})", [] {},
         [] {
             ControlGoalValue{"heat", Operator::Addition, 2}.Calculation();
         }},
    };
    for (const auto& [subGoal, prepare, fulfil] : cases) {
        for (const bool wins : {true, false}) {
            SCOPED_TRACE(subGoal + (wins ? " wins" : " loses"));
            Play(DecidedBy(subGoal, wins), prepare);
            // Nothing may be decided before the condition holds, neither as a win nor as a loss.
            EXPECT_FALSE(EndsWithin(2.2));
            fulfil();
            EXPECT_TRUE(EndsWithin(2));
            EXPECT_EQ(Shown<LevelCompleteDialog>() != nullptr, wins);
            EXPECT_EQ(Shown<LevelFailedHelpDialog>() != nullptr, !wins);
        }
    }
}

TEST_F(Goals, MedalsAddUpAndTheLastOneIsTheTimeLimit)
{
    // Limits are 5, 10 and 15 seconds with pay of 100, 10 and 1, so each sum shows which medals
    // were paid.
    const std::string stages = fmt::format(R"(, "GoldStage": {{"Time": 5, "GoalRewards": [{}]}},
        "SliverStage": {{"Time": 10, "GoalRewards": [{}]}}, "CopperStage": {{"Time": 15, "GoalRewards": [{}]}})",
                                           Pays(100), Pays(10), Pays(1));
    // A win at once earns all three, 100 + 10 + 1 = 111. At 6 seconds gold is missed and 11
    // remain, and at 11 seconds only the 1 for copper.
    for (const auto& [seconds, money] : {std::pair{0, 111}, {6, 11}, {11, 1}}) {
        Play(DecidedBy(fmt::format(R"("GoalType": "Time", "Para": {})", seconds)) + stages);
        const double before = Money();
        ASSERT_TRUE(EndsWithin(15));
        EXPECT_EQ(Money() - before, money);
        // The best result stays on record: the slower wins that follow do not replace stage 0.
        EXPECT_EQ(Player().GetCompleteLevelDetail(LevelId)->Stage, 0);
    }
    // This goal is not fulfilled by anything here, so the attempt runs until the last medal's
    // limit of 15 seconds and ends in defeat.
    Play(DecidedBy(R"("GoalType": "Comment")") + stages);
    ASSERT_TRUE(EndsWithin(15));
    EXPECT_NEAR(Game::Goal->LevelTime, 15, 0.1);
    EXPECT_TRUE(Shown<LevelFailedHelpDialog>());
}

TEST_F(Goals, AnAttemptEndsOnceAndAGoalPaysOnce)
{
    // Both goals hold from the start and ask for opposite endings. The attempt has to count as one
    // win, with no failure dialog, and the second LevelSuccess must not count again. The event
    // listed after LevelFail must not run.
    const std::string level = fmt::format(R"("GoalRewards": [{}], "DefaultGoal": ["lose", "win", "missing"], "Goals": [
        {{"Id": "lose", "SubGoals": [{{"Id": "a", "GoalType": "Complete"}}], "SuccessCondition": ["a"],
          "SuccessfulResult": [{{"ResultType": "LevelFail"}},
                               {{"ResultType": "TriggerEvent", "Para": [{{"$type": "AddLevelSceneKey", "Key": "Late"}}]}}]}},
        {{"Id": "win", "SubGoals": [{{"Id": "b", "GoalType": "Complete"}}], "SuccessCondition": ["b"],
          "SuccessfulResult": [{{"ResultType": "Reward", "Para": {}}}, {{"ResultType": "LevelSuccess"}},
                               {{"ResultType": "LevelSuccess"}}]}}])",
                                          Pays(100), Pays(7));
    for (const int wins : {1, 2}) {
        Play(level);
        EXPECT_THAT(Errors.Take(), ElementsAre(HasSubstr("\"missing\"")));
        ASSERT_TRUE(EndsWithin(1));
        EXPECT_FALSE(Shown<LevelFailedHelpDialog>());
        // The level pays 100 and the goal 7. The total is still 107 after the second win, so
        // neither is paid twice.
        EXPECT_EQ(Money(), 107);
        EXPECT_THAT(Player().LevelSceneUnlockKeys, testing::Not(testing::Contains("Late")));
        EXPECT_EQ(Player().AnalyzeData.GetInt("LevelComplete"), wins);
    }
}

TEST_F(Goals, ResultsChainGoalsAndChangeBoundEntities)
{
    Entity hostage;
    // The first goal is met at once, and its results run through the entity bound to "now", then
    // the event, then the second goal. That goal waits for 3 seconds, so the level is still open
    // after 2 and won within the next 3.
    Play(R"("DefaultGoal": ["first"], "Goals": [
        {"Id": "first", "SubGoals": [{"Id": "now", "GoalType": "Complete"}], "SuccessCondition": ["now"],
         "SuccessfulResult": [
            {"ResultType": "HandleComponent", "Para": {"ComponentData": {"$type": "DestroyEntityComponentData"}}},
            {"ResultType": "TriggerEvent", "Para": [{"$type": "AddLevelSceneKey", "Key": "Told"}]},
            {"ResultType": "NextGoal", "Para": "second"}]},
        {"Id": "second", "SubGoals": [{"Id": "later", "GoalType": "Time", "Para": 3}], "SuccessCondition": ["later"],
         "SuccessfulResult": [{"ResultType": "LevelSuccess"}]}])",
         [&] { Game::Goal->AddToGoal("now", hostage = SpawnHuman()); });
    EXPECT_FALSE(EndsWithin(2));
    EXPECT_FALSE(BattleWorld().Exists(hostage));
    EXPECT_EQ(Player().LevelSceneUnlockKeys.back(), "Told");
    // Only the first goal is finished at this point; the second is still running.
    EXPECT_EQ(Game::Goal->FinishGoalDataList.size(), 1u);
    EXPECT_TRUE(EndsWithin(3));
}

// Between the maps of a level its last goal is done and put away while nothing else is checked: the panel goes with
// its last row.
TEST_F(Goals, TheGoalPanelGoesWithItsLastRow)
{
    // The goal has a condition but no result, so it finishes after a second without deciding the
    // level.
    Play(R"("DefaultGoal": ["course"], "Goals": [{"Id": "course", "SubGoals": [{"Id": "done", "GoalType": "Time",
        "Para": 1}], "SuccessCondition": ["done"]}])",
         [this] { m_Level->Goals[0].NeedHide = false; });
    const SceneObject& panel = Game::MainHUD()->Mission->Object();
    EXPECT_TRUE(panel.IsActive());
    StepSeconds(4);
    EXPECT_EQ(Game::Goal->FinishGoalDataList.size(), 1u);
    EXPECT_FALSE(Game::Goal->IsDecided());
    EXPECT_FALSE(panel.IsActive()) << "the goal panel shows with no rows";
}

TEST_F(Goals, AFirstVictoryStoryThatWasCutOffPlaysAtTheNextWin)
{
    // An entry without a first-win story having played: the level counts as completed before, yet
    // its events are still due.
    Player().CompleteLevelDetailDic.Add(LevelId, {});
    Play(DecidedBy(R"("GoalType": "Complete")") + fmt::format(R"(, "GoalRewards": [{}], "OnLevelFirstCompleteEvents":
        [{{"$type": "UnlockLevel", "LevelId": 77}}])",
                                                              Pays(5)));
    ASSERT_TRUE(EndsWithin(1));
    EXPECT_EQ(Player().UnlockLevelIds.back(), 77);
    // The events run, but the reward of 5 is not paid, because the level already has a completion
    // entry.
    EXPECT_EQ(Money(), 0);
}

TEST(LevelVictory, ItsSummaryJoinsCurrenciesAndLeavesOutEnergy)
{
    using enum CurrencyType;
    const GoalReward zombie{GoalRewardType::UnlockZombie, 10001};
    const auto amount = [](CurrencyType type, int64_t count) { return GoalReward::GetGoalReward(type, count); };
    LevelVictory victory;
    victory.CurrentGoalRewards = {amount(Blood, 100), zombie, amount(Brain, 50), amount(Energy, 20),
                                  amount(Blood, 30),  zombie};
    // Blood is joined at the place of its first entry, 100 + 30 = 130, and Energy is left out.
    // Unlocks are not joined, so the zombie appears twice.
    EXPECT_THAT(victory.Summary(), ElementsAre(amount(Blood, 130), zombie, amount(Brain, 50), zombie));
}

using RewardTexts = PlayerTest;

// The English texts are in the table of Rewards.AreScaledTowardZeroAndDescribed.
TEST_F(RewardTexts, AnAmountStandsApartFromItsNameInEnglishOnly)
{
    const GoalReward materials = GoalReward::GetGoalReward(CurrencyType::BuildingMaterial, 6);
    const GoalReward experience = GoalReward::GetGoalReward(10000, 30);
    EXPECT_EQ(materials.GetRewardDesc(), "6 Building Material");

    // The dictionary is loaded after the language is set, so the texts below come from the new
    // one.
    Game::Localization->SetLanguage(QuorvexFramework::Language::ChineseSimplified);
    Game::Localization->LoadLanguageDictionary();
    EXPECT_EQ(materials.GetRewardDesc(), "6建筑材料");
    // Experience keeps the space before its plus sign in Chinese too; only the amount of a
    // currency closes up with its name.
    EXPECT_THAT(experience.GetRewardDesc(), testing::EndsWith(" +30Exp"));
}

} // namespace
} // namespace Testing
