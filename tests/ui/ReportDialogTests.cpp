/*
 * Plays briefings, battle results and story events against a running HUD and checks what the
 * player sees and what is saved. The fixture holds a private copy of one level's configuration,
 * which tests alter and pass by pointer to the dialogs. Event lists are written as JSON and run
 * through Tell, whose completion flag shows whether a list is still waiting for a tap. Tests that
 * open dialogs step time between taps, because opening, closing and button activation take a
 * while.
 */
#include "battle/core/TimeSystem.h"
#include "config/UpgradeDatabase.h"
#include "config/levels/ChapterDatabase.h"
#include "engine/assets/Assets.h"
#include "engine/gfx/Sprite.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/localization/LocalizationComponent.h"
#include "game/support/HudTest.h"
#include "levels/dialogs/LevelDialog.h"
#include "levels/dialogs/LevelResultDialogs.h"
#include "levels/dialogs/RatingData.h"
#include "meta/ads/OfflineRewardAdDialog.h"
#include "player/PlayerEvents.h"
#include "player/phone/SocialNetwork.h"
#include "story/Event.h"
#include "story/LevelEvents.h"

#include <map>

namespace Testing {
namespace {

using namespace Gloamrun;

class Reports : public HudTest {
protected:
    // Members are initialised before this body runs, so the JSON is laid over an already filled
    // level. Goals is not among the keys given here, so the victory test, which uses Goals[0],
    // relies on the configured level to have one.
    Reports()
    {
        ReadJson(Level,
                 Json::Parse(R"({"GoldStage": {"Time": 60}, "SliverStage": {"Time": 90}, "CopperStage": {"Time": 120},
            "MainGoalDesc": "[Level.KillAll]", "Tip": "[PlacementTipDialog.Tip]",
            "EnemyInfoConfigs": [{"UnitId": 0, "WeaponId": -1}, {"UnitId": 22, "WeaponId": 24, "IsDangerous": true},
                                 {"UnitId": 777, "WeaponId": 0}, {"UnitId": 1}],
            "RewardPreview": [{"GoalReward": {"Type": "UnlockZombie", "Para": 10004}, "OnlyOnce": true},
                              {"GoalReward": {"Type": "Currency", "Para": {"Type": "Money", "Count": 100}}}]})"),
                 "level");
    }

    // Parses and starts a list of events. The flag is cleared before the run because a list that
    // waits for nothing finishes inside this call; clearing it afterwards would wipe out the
    // result.
    void Tell(const std::string& events)
    {
        IsTold = false;
        RunEvents(FromJson<EventList>(Json::Parse(events), "events"), {Forever, [this] { IsTold = true; }});
    }

    // A copy, so that changes made by a test stay out of the shared chapter database.
    LevelDataConfig Level = *Config<ChapterDatabase>().FindLevelDataConfig(4);
    bool IsTold = false;
};

TEST_F(Reports, TheBriefingHidesFirstWinRewardsAndRefusesAnEmptyTeam)
{
    LevelDialog& first = Open<LevelDialog>(&Level);
    Photograph("Briefing");
    // Both previews show before the first win: the zombie marked OnlyOnce and the 100 money.
    EXPECT_EQ(first.Reward->ChildCount(), 2);
    EXPECT_TRUE(Shows("Emery2/UnKnow"));
    Tap("LevelDialog/Close");
    StepSeconds(0.5);

    // With the level won, the OnlyOnce reward drops out and one preview remains in the briefing
    // opened below.
    Player().CompleteLevel(Level, 0, 1);
    Player().GetSelectTeam() = {};
    EXPECT_EQ(Open<LevelDialog>(&Level).Reward->ChildCount(), 1);
    Tap("LevelDialog/Attack");
    StepSeconds(0.5);
    // The refusal is a tip on top of the briefing, which must still be there so that the player
    // can pick a team.
    EXPECT_TRUE(Shows("TipDialog") && Shows("LevelDialog"));
}

TEST_F(Reports, TheBriefingListsEachSideGoalOnALineOfItsOwn)
{
    // The empty line between the goals must not turn into a bullet of its own, while each real
    // goal gets a star and ends with a line break.
    Game::Localization->AddRawString("[Level.Test.SideGoals]", "Spare the dog\n\nBurn the barn");
    Level.BranchGoalDesc = "[Level.Test.SideGoals]";
    Open<LevelDialog>(&Level);
    EXPECT_EQ(TextOf("SuccessSubGoal/1"), "* Spare the dog\n* Burn the barn\n");
    Photograph("BriefingSideGoals");
}

TEST_F(Reports, AVictoryLightsTheMedalsThatItsTimeBeats)
{
    // One finished goal is shared by both entries of the result below.
    const auto done =
        std::make_shared<RunTimeGoal>(RunTimeGoal{.Goal = &Level.Goals[0], .GoalStatus = GoalStatus::Complete});
    LevelVictory victory;
    victory.LevelDataConfig = &Level;
    victory.AnalyzeData = {.TotalTime = 70, .SummonCount = 31, .EnergyCost = 310, .KillCount = 24};
    victory.RunTimeGoals = {done, done};
    victory.CurrentGoalRewards = Level.GoalRewards;
    Open<LevelCompleteDialog>(victory);
    // The button is held back at first, so the test waits for it to appear before reading the
    // final state.
    EXPECT_FALSE(Shows("Continue"));
    ASSERT_TRUE(StepUntil([] { return Shows("Continue"); }));
    Photograph("Victory");
    EXPECT_EQ(The<RatingData>("RatingData").Time->Text(), "Time 1:10");
    // A time of 70 seconds misses gold at 60 but beats silver at 90 and bronze at 120. The bronze
    // marker takes its limit from the field called CopperStage.
    for (const auto& [marker, medal] :
         {std::pair{"GoldStage", "gold_Disable"}, {"SliverStage", "silver_Normal"}, {"BronzeStage", "bronze_Normal"}})
        EXPECT_EQ(The<Image>(std::string(marker) + "/Icon").GetSprite(),
                  Assets::Load<Sprite>(std::string("Icons/icon_") + medal));
}

TEST_F(Reports, ALevelWithoutMedalsShowsOnlyItsTime)
{
    // Clearing the limits has to come before the dialogs open, as they receive a pointer to this
    // level.
    Level.GoldStage = Level.SliverStage = Level.CopperStage = std::nullopt;
    // The fraction is there to test the display: 125.9 seconds must read 2:05, so it is cut and
    // not rounded up to 2:06.
    const LevelDefeat defeat{&Level, {.TotalTime = 125.9f}, "Out of puff"};
    Dialog& failed = Open<LevelFailedHelpDialog>(defeat);
    StepSeconds(5);
    Photograph("Defeat");
    EXPECT_FALSE(Shows("Niddle"));
    // The first report is removed before the second one opens on the same defeat.
    failed.Dispose();

    // The wave and the record flag are not part of the defeat; they are set on LevelSystem before
    // the endless report is opened.
    LevelSystem::LevelAnalyzeEndLessData = {.EndWave = 12, .IsBreakHighestRecord = true};
    Open<LevelEndLessFinishDialog>(defeat);
    StepSeconds(4);
    Photograph("Endless");
    EXPECT_EQ(TextOf("RatingEndLessData/Time"), "Time 2:05");
    EXPECT_TRUE(Shows("RatingEndLessData/New"));
}

TEST_F(Reports, AListWaitsForEachAnnouncementAndSkipsWhatIsNotOwned)
{
    // The skill must be owned beforehand, or its announcement would be skipped like those of other
    // things the player lacks.
    Player().UnlockSkill(3);
    // Five events lead to three dialogs: one of the two zombie unlocks and the item unlock pass
    // without any.
    Tell(R"([{"$type": "UnlockZombie", "ZombieId": 10004}, {"$type": "UnlockItem", "ItemId": 50},
             {"$type": "UnlockZombie", "ZombieId": 10000}, {"$type": "UnlockSkill", "SkillId": 3},
             {"$type": "ZombieExpFull", "ZombieId": 10000}])");
    for (const std::string dialog : {"NewZombieDialog", "NewSkillDialog", "ZombieExpFullTipDialog"}) {
        StepSeconds(0.3);
        // After 0.3 seconds the two unlock dialogs still refuse a tap, while the experience tip
        // already accepts one.
        EXPECT_EQ(The<Button>(dialog + "/Continue").IsInteractable(), dialog == "ZombieExpFullTipDialog");
        StepSeconds(2);
        Photograph(dialog);
        // Checked before each tap, the last included, so the list is shown to wait for the final
        // dialog as well.
        EXPECT_FALSE(IsTold);
        Tap(dialog + "/Continue");
    }
    StepFrames(3);
    EXPECT_TRUE(IsTold);
}

TEST_F(Reports, UpgradesUnlockedTogetherAreEachAnnounced)
{
    // Both upgrades are announced with no frame in between, so the second arrives before the first
    // has been dismissed.
    for (const int id : {0, 1})
        PlayerEvents::UpgradeAnnounced(Config<UpgradeDatabase>().UpgradeEffectConfigs[id]);
    std::set<std::string> names;
    // Each pass notes the name on show, dismisses it and gives the next dialog two frames to
    // appear. The set ignores repeats, so two names mean two different upgrades.
    for (StepSeconds(2); Shows("NewUpgradeEffectDialog"); StepFrames(2)) {
        names.insert(TextOf("NewUpgradeEffectDialog/Name"));
        Tap("NewUpgradeEffectDialog/Continue");
    }
    EXPECT_EQ(names.size(), 2u);
}

TEST_F(Reports, OneTapFinishesTheNewsAndTheHintHoldsTheBattle)
{
    Tell(R"([{"$type": "ShowNews", "NewsConfig": {"Title": "[Level.KillAll]", "Type": "[NewsDialog.Live]",
              "Content": "[LimitLevelRewardAdDialog.Desc]"}}, {"$type": "OpenTipDialog"}, {"$type": "NewChapter", "Index": 9}])");
    StepFrames(5);
    // This tap comes while the news is still young; it must bring the article to its end so that
    // the confirm button works at once.
    Tap("NewsDialog/Content");
    Photograph("News");
    Tap("NewsDialog/Confirm");
    StepSeconds(1.5);
    Photograph("PlacementTip");
    // The hint stops game time until it is tapped.
    EXPECT_EQ(TimeSystem::TimeScale(), 0);
    Tap("PlacementTipDialog");
    StepFrames(3);
    EXPECT_EQ(TimeSystem::TimeScale(), 1);
    EXPECT_TRUE(IsTold);
    // Chapter 9 does not exist. That is reported as a single error, and the list still runs to its
    // end.
    EXPECT_THAT(Errors.Take(), testing::ElementsAre(testing::HasSubstr("no chapter")));
}

TEST_F(Reports, ThePrisonsBonusesDoNotPileUpOverRetries)
{
    const float usual = Player().GetStatValue(StatType::ProbabilityOfInfection);
    Tell(R"([{"$type": "FirstChapterConfig"}, {"$type": "FirstChapterConfig"}])");
    // Two runs add 0.65 once, not 1.3. The comparison allows for float rounding in the sum.
    EXPECT_FLOAT_EQ(Player().GetStatValue(StatType::ProbabilityOfInfection), usual + 0.65f);
    EXPECT_EQ(Player().GetSelectTeam().UnitIds[0], 10007);
    Tell(R"([{"$type": "FirstChapterConfigReset"}])");
    // An exact comparison: the reset must restore the very same value, with no rounding left over.
    EXPECT_EQ(Player().GetStatValue(StatType::ProbabilityOfInfection), usual);
    // The team is back to one member in the first of six slots, with -1 in the others.
    EXPECT_EQ(Player().GetSelectTeam().UnitIds, (std::vector{10000, -1, -1, -1, -1, -1}));
}

TEST_F(Reports, WorldEventsChangeTheSavedPlayer)
{
    const std::string story = Config<ChapterDatabase>().ChapterStories[0].MainStories.back().Id;
    Player().UserWorld.SocialNetwork.TrendingList.clear(); // So that no hotter topic pushes the new ones out.
    // Doubled braces come out of fmt as single ones, and {0} is replaced by the story's id in both
    // places. Several events are repeated or name things that do not exist, to show that the saved
    // data stays unharmed. Order matters too: the story is completed first and then unlocked
    // again.
    Tell(fmt::format(
        R"([{{"$type": "CompleteMainStory", "MainStoryId": "{0}"}}, {{"$type": "UnlockMainStory", "MainStoryId": "{0}"}},
        {{"$type": "ForceLevelComplete", "LevelId": 2}}, {{"$type": "AdjustLevelDifficulty", "LevelId": 777, "LevelDifficulty": 4}},
        {{"$type": "RemoveLevelSceneKey", "Key": "BlackCloudMask"}}, {{"$type": "EnableArea", "MotherBaseAreaSwitchType": "BlackMarket"}},
        {{"$type": "UnlockBlackMarketItem", "Id": 50}}, {{"$type": "UnlockBlackMarketItem", "Id": 50}},
        {{"$type": "UnLockSoulFragment", "person": "Witch"}}, {{"$type": "SetLighthouseOrganizationActive", "Active": true}},
        {{"$type": "UnlockMotherBaseFreePerson", "UnitId": 5, "Position": [1, 2]}}, {{"$type": "UnlockMotherBaseFreePerson", "UnitId": 5}},
        {{"$type": "RefreshTessikComicsHeroDeadStateEvent", "BossId": 50}}, {{"$type": "AddStoryBlog", "Blog": 40}},
        {{"$type": "AddInvalidBlog", "Blog": 999999}}, {{"$type": "AddStoryTrendingEvent", "Trending": 100000}},
        {{"$type": "AddStoryTrendingEvent", "Trending": 0}}, {{"$type": "AddInvalidTrendingEvent", "Trending": 100001}},
        {{"$type": "AddInvalidBlog", "Blog": 100000}}, {{"$type": "UnlockLevel", "LevelId": 0}}, {{"$type": "UnlockLevel", "LevelId": 3}},
        {{"$type": "AddLevelSceneKey", "Key": "Harbour"}}, {{"$type": "AddLevelSceneKey", "Key": "Harbour"}},
        {{"$type": "RefreshTessikComicsHeroUnLockStateEvent", "BossId": 51}}, {{"$type": "DebugLog", "Content": "told"}}])",
        story));
    // No frame is stepped after Tell, so these events must all finish within the call.
    ASSERT_TRUE(IsTold);
    UserData& player = Player();
    // The later unlock takes back the completion set just before it.
    EXPECT_FALSE(player.GetMainStoryDetail(story)->IsComplete);
    EXPECT_TRUE(player.GetCompleteLevelDetail(2));
    // Level 777 is unknown, so no difficulty may be stored for it.
    EXPECT_FALSE(player.LevelDifficultyDic.Contains(777));
    // Removing a key that was never there does nothing, and adding Harbour twice keeps one entry.
    EXPECT_THAT(player.LevelSceneUnlockKeys, testing::ElementsAre("Harbour"));
    EXPECT_THAT(player.UnlockLevelIds, testing::ElementsAre(0, 3));
    EXPECT_TRUE(player.IsAreaEnabled(MotherBaseAreaSwitchType::BlackMarket));
    // The same item was unlocked twice but is offered once.
    EXPECT_EQ(player.UserWorld.BlackMarket.Goods.size(), 1u);
    EXPECT_FALSE(player.SoulResearchs.At(DrawIdeaPerson::Witch).researchDatas.empty());
    EXPECT_TRUE(player.UserWorld.LighthouseOrganization.Active);
    // The second unlock of person 5 carries no position and must not overwrite the first, which
    // was [1, 2].
    EXPECT_EQ(player.MotherBaseFreePersonChatDic.At(5).Position.y, 2);
    EXPECT_TRUE(player.UserWorld.TessikComics.HeroStateDic.At(50).IsUnLock);
    // Hero 50 got the death event alone, yet counts as unlocked too; hero 51 got the unlock alone
    // and stays alive.
    EXPECT_TRUE(player.UserWorld.TessikComics.HeroStateDic.At(50).IsDead);
    EXPECT_TRUE(player.UserWorld.TessikComics.HeroStateDic.At(51).IsUnLock);
    EXPECT_FALSE(player.UserWorld.TessikComics.HeroStateDic.At(51).IsDead);
    EXPECT_EQ(player.UserWorld.SocialNetwork.Notification, 2);
    EXPECT_GE(player.UserWorld.SocialNetwork.TrendingList[0].Heat, 700);
    // A story topic is hot whatever its configured range; a filler one keeps its range.
    std::map<int, float> heats;
    for (const Trending& topic : player.UserWorld.SocialNetwork.TrendingList)
        heats[topic.Id] = topic.Heat;
    // Presence is settled first, because the lookup with brackets below would quietly insert a
    // heat of 0 for a missing topic.
    ASSERT_TRUE(heats.contains(0) && heats.contains(100000) && heats.contains(100001));
    for (const auto& [id, least, most] : {std::tuple{0, 700, 999}, {100000, 700, 999}, {100001, 600, 1800}}) {
        EXPECT_GE(heats[id], least) << id;
        EXPECT_LE(heats[id], most) << id;
    }
}

TEST(OfflineEarnings, AreCutToWholeAmounts)
{
    // The half minute forces fractions: at 25, 5 and 1 a minute the amounts would be 262.5, 52.5
    // and 10.5, and the part after the point is dropped.
    const auto earnings = OfflineRewardAdDialog::Earnings(TimeSpan::FromMinutes(10.5));
    EXPECT_EQ((std::array{earnings[0].Count, earnings[1].Count, earnings[2].Count}),
              (std::array<int64_t, 3>{262, 52, 10}));
}

} // namespace
} // namespace Testing
