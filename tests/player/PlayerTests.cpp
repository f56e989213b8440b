/*
 * Holds the player's record to its rules: what a save keeps or refuses, and how currencies,
 * upgrades, levels, items, skins, buildings, quests, achievements and the trader change it. The
 * cases share a fixture whose player already exists when a test body starts. A case that edits the
 * configuration therefore either relies on code that looks it up during the call, or makes a
 * second player afterwards so that it is built from the edited tables. Rules that involve chance
 * are checked over many draws.
 */
#include "config/Constant.h"
#include "config/UpgradeDatabase.h"
#include "config/VariableDatabase.h"
#include "config/base/MotherBaseBuildingDatabase.h"
#include "config/levels/ChapterDatabase.h"
#include "config/phone/AchievementDatabase.h"
#include "config/phone/PictorialBookDatabase.h"
#include "config/phone/QuestDatabase.h"
#include "config/store/ItemDatabase.h"
#include "config/store/MarketDatabase.h"
#include "config/units/UnitDatabase.h"
#include "config/units/UnitSkinDatabase.h"
#include "engine/assets/ContentFiles.h"
#include "engine/core/Files.h"
#include "engine/host/Calendar.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/save/SaveComponent.h"
#include "game/support/PlayerTest.h"
#include "online/ServerComponent.h"
#include "player/PlayerEvents.h"
#include "player/UserDataFile.h"
#include "player/progress/AchievementBase.h"
#include "player/progress/PictorialBook.h"
#include "player/progress/Quest.h"
#include "support/AfterEachTest.h"

namespace Gloamrun {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PlayerRules : public Testing::PlayerTest {
protected:
    // Honor added while Enable is false is not counted: the achievements case adds 50 before
    // switching on its own player and finds none of it in the total. A player from MakeNewPlayer
    // needs this switch too if its honor matters.
    PlayerRules() { Player().AnalyzeData.Enable = true; }

    // The configuration is loaded afresh in each test's process, so a test may bend it to its case.
    template <class Database>
    static Database& Edit()
    {
        // The cast reaches the shared tables themselves, so later calls of Config see the edit.
        // What a player took from them when it was made does not follow by itself.
        return const_cast<Database&>(Config<Database>());
    }

    static int Honor() { return Player().AnalyzeData.GetInt("HonorLevel"); }
    static std::string SaveFile(const std::string& name) { return Game::Save->DirPath() + name; }

    // Saves, loads and saves again, then compares the two files byte by byte. A field lost or
    // changed on the way shows up without a check of its own, though one that is not written at
    // all would go unnoticed. The fatal assertions need a void function, and on failure they leave
    // this helper, not the calling test.
    static void ExpectSurvivesSaving()
    {
        ASSERT_TRUE(UserDataFile::Save("first", Player()));
        const std::shared_ptr<UserData> loaded = UserDataFile::Load("first");
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->PlayerId, Player().PlayerId);
        ASSERT_TRUE(UserDataFile::Save("second", *loaded));
        EXPECT_TRUE(Files::Read(SaveFile("first")) == Files::Read(SaveFile("second")));
    }

    // Network time is set before UpdateApplicationData, because the daily rules wait for it. The
    // stored veteran save came from these steps, and its test checks values given here: the name,
    // 1234 diamonds, 61.5 seconds and 6 May 2030.
    static void PlayEverything()
    {
        UserData& player = Player();
        player.PlayerId = "veteran";
        player.PlayerName = "僵尸王";
        Game::Server->Synchronize({2030, 5, 6});
        player.UserWorld.UpdateApplicationData();
        player.AddCurrency(CurrencyType::Diamond, 1234);
        for (const ChapterConfig& chapter : Config<ChapterDatabase>().ChapterConfigs) {
            for (const LevelDataConfig& level : chapter.Levels) {
                player.CompleteLevel(level, 0, 61.5f);
                player.LevelEventCompleteTrigger(level.Id, TriggerTime::OnExit);
                player.UserWorld.ModifyDateTime(TimeSpan::FromDays(1));
            }
        }
        // Upgrades from the highest id down to 0, so that insertion order is the reverse of sorted
        // order. With n lines, the first key in UpgradeLevelDic must be n - 1, which sorting the
        // keys on saving or loading would break.
        for (int id = static_cast<int>(Config<UpgradeDatabase>().UpgradeEffectConfigs.size()) - 1; id >= 0; --id)
            player.Upgrade(id);
        for (const auto& item : Config<ItemDatabase>().ItemConfigs)
            player.UnlockItem(item->Id);
        for (const char* deed : {"KillEnemy", "ZombieSpawn", "LevelComplete", "Like", "UseSkill"})
            player.CountDeed(deed, 100000);
        for (const auto& quest : player.UserWorld.DailyQuest.Quests)
            quest->Claim();
        player.UnlockSkill(3);
        player.AddSoulFragments(DrawIdeaPerson::Witch, 12);
        player.CurrentUnLockDrawPerson = DrawIdeaPerson{2};
        player.ConstructionComplete(MotherBaseBuildingType::Brain);
        player.UserWorld.HandleBlackMarket();
    }
};

TEST_F(PlayerRules, ANewAndAProgressedPlayerSurviveSaving)
{
    EXPECT_THAT(Player().GetSelectTeam().UnitIds, ElementsAre(10000, -1, -1, -1, -1, -1));
    // ShownName takes an index from 0 and shows a number from 1.
    EXPECT_EQ(Player().Teams.at(2).ShownName(2), "Team 3");
    EXPECT_EQ(Player().GetZombieDetailData(10000)->CurrentExp, 30);
    EXPECT_TRUE(Player().GetZombieDetailData(10000)->CanUpgrade());
    EXPECT_THAT(Player().UserWorld.SocialNetwork.HomeBlogList, ElementsAre(45, 44, 43, 42, 41, 40));
    ExpectSurvivesSaving();
    PlayEverything();
    ExpectSurvivesSaving();
}

// A build of a newer sub version may have added a field to any record of the save; reading and writing the record here
// keeps every one of them.
TEST_F(PlayerRules, ANewerBuildsFieldsSurviveInEveryRecord)
{
    PlayEverything();
    // NewField puts an extra field into the records as they are written. The tolerant read has to
    // carry this unknown field along and ToJson has to give it back, or the two texts differ.
    Writer writer{.NewField = "AddedLater"};
    Json newer = Codec<UserData>::Write(Player(), writer);
    const auto loaded = FromJson<std::shared_ptr<UserData>>(newer, "save", ReadMode::Tolerant);
    // A stat value is the battle's too, whose components carry nothing of a save; docs/framework.md says more.
    newer.Edit("UserWorld").Edit("LighthouseOrganization").Edit("Power").Take("AddedLater");
    EXPECT_EQ(ToJson(*loaded).ToText(), newer.ToText());
}

// The file was written by `PlayEverything` in the first build that could save. Never replace it.
TEST_F(PlayerRules, TheFirstBuildsSaveStillLoads)
{
    // No save may have been written yet, and copy_file throws if the target folder is missing. The
    // copy drops the extension, because saves go by their bare name.
    std::filesystem::create_directories(Game::Save->DirPath());
    std::filesystem::copy_file(ContentFiles::BuildFolder() / "test-content/saves/veteran.save", SaveFile("veteran"));
    const std::shared_ptr<UserData> loaded = UserDataFile::Load("veteran");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->PlayerName, "僵尸王");
    EXPECT_EQ(loaded->Teams.at(1).ShownName(1), "Team 2") << "its unnamed teams follow the language";
    EXPECT_EQ(loaded->GetCurrencyValue(CurrencyType::Diamond), 1234);
    EXPECT_EQ(loaded->GetCompleteLevelDetail(26)->Time, 61.5f);
    EXPECT_EQ(loaded->UpgradeLevelDic.begin()->first, std::ssize(loaded->UpgradeLevelDic) - 1);
    // PlayEverything moves the world's date on by a day per level, yet the quests keep the
    // synchronized day: they follow network time.
    EXPECT_EQ(loaded->UserWorld.DailyQuest.LastTaskRefreshTime, DateTime(2030, 5, 6));
    EXPECT_EQ(loaded->UserWorld.BlackMarket.Supplies.size(), 4u);
    // It is shared with the map that holds it.
    EXPECT_EQ(loaded->UserWorld.Achievement.RecentlyMemorials.at(0).use_count(), 2);
}

// Saves used to keep the name of an unnamed team in the language of the day.
TEST_F(PlayerRules, AnOlderSavesTeamNamesFollowTheLanguageUnlessTyped)
{
    // A stored name counts as unnamed when it is the default for its own place in one of the
    // languages. Team 1 at index 0 and 队伍2 at index 1 are such defaults and follow the language;
    // Team 1 at index 2, where the default would be Team 3, counts as typed, as does Ghouls.
    const std::vector<std::string> stored = {"Team 1", "队伍2", "Team 1", "Ghouls"};
    Player().Teams.resize(stored.size());
    for (size_t index = 0; index < stored.size(); ++index)
        Player().Teams[index].Name = stored[index];
    std::vector<std::string> names;
    for (int index = 0; index < std::ssize(Player().Teams); ++index)
        names.push_back(Player().Teams[index].ShownName(index));
    EXPECT_THAT(names, ElementsAre("Team 1", "Team 2", "Team 1", "Ghouls")) << "the third team's name was typed";
}

TEST_F(PlayerRules, ASaveWhosePlayerIdIsAPathIsRefused)
{
    using namespace std::string_literals;
    // The s suffix matters for the last id: it keeps the zero byte and the b after it, where a
    // plain literal would end at a. Saving accepts these ids, so the refusal under test is that of
    // Load.
    for (const std::string& id : {""s, "."s, ".."s, "../other"s, "a/b"s, "a\\b"s, "a\0b"s}) {
        Player().PlayerId = id;
        ASSERT_TRUE(UserDataFile::Save("crafted", Player()));
        EXPECT_FALSE(UserDataFile::Load("crafted")) << id;
        EXPECT_THAT(Errors.Take(), ElementsAre(HasSubstr("player id")));
    }
}

// The value is clamped while the listener hears the amount asked for. With a limit of 100, adding
// 125 stores 100 and reports 125. Lowering the limit to 50 neither cuts the stored 100 nor reports
// anything. Paying 115 from 100 stops at 0 and reports -115, so summing the reports does not give
// the balance.
TEST_F(PlayerRules, CurrenciesAreClampedButReportWhatWasAsked)
{
    std::vector<double> reported;
    Player().SetCurrencyValueChangedAction(CurrencyType::Blood,
                                           {Forever, [&](double amount) { reported.push_back(amount); }});
    Player().SetCurrencyMaxValue(CurrencyType::Blood, 100);
    Player().AddCurrency(CurrencyType::Blood, 125);
    Player().SetCurrencyMaxValue(CurrencyType::Blood, 50);
    EXPECT_EQ(Player().GetCurrencyValue(CurrencyType::Blood), 100);
    Player().Afford(CurrencyType::Blood, 115);
    EXPECT_EQ(Player().GetCurrencyValue(CurrencyType::Blood), 0);
    EXPECT_THAT(reported, ElementsAre(125, -115));
}

TEST_F(PlayerRules, UpgradesAddUpUnlockLinesAndKeepTheLevelsDifficulty)
{
    const auto twoPerLevel = std::make_shared<AddProportionalFormula>();
    twoPerLevel->Para = 2;
    const UpgradeEffectConfig line{.StatType = StatType::BloodMaxLimit, .UpgradeFormula = twoPerLevel};
    std::vector<UpgradeEffectConfig>& lines = Edit<UpgradeDatabase>().UpgradeEffectConfigs = {line, line, line};
    lines[1].Id = 1;
    lines[2].Id = 2;
    lines[2].ComputeType = ComputeType::Calc;
    lines[2].UnlockLevel = 2;
    Edit<VariableDatabase>().DefaultStatValue[StatType::BloodMaxLimit] = 100;
    std::vector<int> announced;
    PlayerEvents::UpgradeAnnounced.Add(Testing::ThisTest(),
                                       [&](const UpgradeEffectConfig& unlocked) { announced.push_back(unlocked.Id); });

    // Made after the listener is added, so an announcement during its construction would be caught
    // too.
    UserData& player = Testing::MakeNewPlayer();
    // Difficulty 3 gives a factor of 4, and no difficulty gives 1. The upgrades come in between
    // because they change stats as well, and must not reset the factor.
    player.LevelDifficultyDic[7] = 3;
    player.SetLevelDifficulty(7);
    for (const int id : {0, 1, 1, 2})
        player.Upgrade(id);
    EXPECT_EQ(player.GetCurrencyMaxValue(CurrencyType::Blood), 106);
    EXPECT_THAT(announced, ElementsAre(2));
    EXPECT_EQ(player.GetStatValue(StatType::HumanBasicAttributesTimes), 4);
    player.ClearLevelDifficulty();
    player.Update();
    EXPECT_EQ(player.GetStatValue(StatType::HumanBasicAttributesTimes), 1);
}

TEST_F(PlayerRules, ZombieLevelsCostAndCapTheirExperience)
{
    using Cost = ZombieDetailData::UpgradeCost;
    // The second number of the cost is above zero at levels 4 and 9, the steps onto 5 and 10. The
    // first entry names std::pair because the list's element type is deduced from it.
    for (const auto& [level, cost] : {std::pair{0, Cost{3, 0}}, {4, {4, 10}}, {5, {4, 0}}, {9, {6, 20}}})
        EXPECT_EQ(ZombieDetailData{.Level = level}.GetUpgradeCost(), cost) << level;
    ZombieDetailData& zombie = *Player().GetZombieDetailData(10000);
    // The zombie already has 30 experience, so adding INT32_MAX in plain int arithmetic would
    // overflow before it could be capped.
    zombie.AddExp(INT32_MAX);
    EXPECT_EQ(zombie.CurrentExp, zombie.NeededExp());
    zombie.AddExp(-100000);
    EXPECT_EQ(zombie.CurrentExp, 0);
}

// A lower number is a better medal, but -1 means none and ranks last, so a plain minimum would be
// wrong: after 2, a win with -1 keeps 2, and 0 then replaces it. Honor rises by 3 for the first
// win and by 5 for the first 0; repeats add nothing.
TEST_F(PlayerRules, AMedalOnlyEverImprovesAndNoMedalRanksLast)
{
    const LevelDataConfig level{.Id = 900};
    const struct {
        int Won, Kept, Honor;
    } wins[] = {{-1, -1, 3}, {2, 2, 3}, {-1, 2, 3}, {0, 0, 8}, {-1, 0, 8}, {0, 0, 8}};
    float seconds = 10;
    for (const auto& win : wins) {
        // The wins take 10, 11, 12 seconds and so on, and the kept time stays 10 even when a
        // slower win improves the medal.
        Player().CompleteLevel(level, win.Won, seconds++);
        EXPECT_EQ(Player().GetCompleteLevelDetail(900)->Stage, win.Kept);
        EXPECT_EQ(Player().GetCompleteLevelDetail(900)->Time, 10);
        EXPECT_EQ(Honor(), win.Honor);
    }
}

TEST_F(PlayerRules, ItemsMergeIntoTheFirstStackAndAUniqueOneIsMarkedUsed)
{
    UserData& player = Player();
    player.ClaimItem(7, 2);
    player.ClaimItem(7, 2);
    EXPECT_EQ(player.Item.size(), 1u);
    // Asking for 5 out of 4 answers true and takes nothing, so the result says that the item is
    // held, not that the count was taken. Using the 4 removes the stack, and the next use answers
    // false.
    const struct {
        int Count;
        bool Result;
        int Left;
    } uses[] = {{5, true, 4}, {4, true, 0}, {1, false, 0}};
    for (const auto& use : uses) {
        EXPECT_EQ(player.UseItem(7, use.Count), use.Result) << use.Count;
        EXPECT_EQ(player.GetItemCount(7), use.Left) << use.Count;
    }
    EXPECT_TRUE(player.Item.empty());

    player.Item.push_back(std::make_shared<UniqueItem>(9, 1));
    EXPECT_TRUE(player.UseItem(9, 1));
    EXPECT_FALSE(player.CanUse(9));
    EXPECT_TRUE(player.HasItem(9));

    // The records themselves leave the counting to their callers.
    Item stack(7, 3);
    stack.Use(5);
    EXPECT_EQ(stack.Count, -2);
    UniqueItem unique(9, 1);
    unique.Use(3);
    EXPECT_TRUE(unique.IsUsed());
    EXPECT_EQ(unique.Count, 1);
    unique.Use(0);
    EXPECT_FALSE(unique.IsUsed());
}

TEST_F(PlayerRules, TheExperienceBottleFeedsOnlyAKindThatThePlayerOwns)
{
    const ItemConfig& bottle = *Config<ItemDatabase>().FindItemConfig(Constant::ExpBottleId);
    const int unowned = Config<UnitDatabase>().ZombieUnitDataConfigs.back().UnitId;
    ASSERT_FALSE(Player().HasUnlockZombie(unowned));
    const auto experienceOf = [](int unitId) {
        const ZombieDetailData* kind = Player().GetZombieDetailData(unitId);
        return kind ? kind->CurrentExp : 0;
    };
    const int before = experienceOf(unowned);
    bottle.OnUse(unowned, {});
    EXPECT_EQ(experienceOf(unowned), before);

    ZombieDetailData& shambler = *Player().GetZombieDetailData(Constant::DefaultZombieUnitId);
    // Starting from 0 makes the expected value the bottle's own amount, cut at NeededExp, without
    // the 30 that a new player begins with.
    shambler.CurrentExp = 0;
    bottle.OnUse(Constant::DefaultZombieUnitId, {});
    EXPECT_EQ(shambler.CurrentExp,
              std::min(dynamic_cast<const ExpBottleItemConfig&>(bottle).Exp, shambler.NeededExp()));
}

TEST_F(PlayerRules, SkinsComeWithTheConfigurationAndTheKindsLevel)
{
    using enum SkinGetStyle;
    auto& kinds = Edit<UnitSkinDatabase>().ZombieUnitSkinDataConfigs;
    kinds = {{.UnitId = 10000,
              .UnitSkinSpriteConfigs = {{.SKinId = 5, .SkinGetStyle = InitGet},
                                        {.SKinId = 7, .SkinGetStyle = UnLockGet, .UnLockLevel = 2}}}};
    UserData& player = Testing::MakeNewPlayer();
    EXPECT_EQ(player.GetZombieSkinData(10000)->UsingSkinId, 5);

    // A later build gives the kind another free skin, and brings in a new kind.
    kinds[0].UnitSkinSpriteConfigs.push_back({.SKinId = 3, .SkinGetStyle = InitGet});
    kinds.push_back({.UnitId = 10001, .UnitSkinSpriteConfigs = {{.SKinId = 1, .SkinGetStyle = ShopGet}}});
    // The update appends skin 3 without touching the skin in use. Kind 10001 gets a record too,
    // but its single skin is a shop one, so UsingSkinId is -1.
    player.IncrementalUpdateSkinData();
    EXPECT_THAT(player.GetZombieSkinData(10000)->UnLockSkinList, ElementsAre(5, 3));
    EXPECT_EQ(player.GetZombieSkinData(10000)->UsingSkinId, 5);
    EXPECT_EQ(player.GetZombieSkinData(10001)->UsingSkinId, -1);

    EXPECT_TRUE(player.CheckZombieHasSkinCanUnLock(10000).empty());
    // Two upgrades reach the level that skin 7 asks for. The unlocked list then reads in ascending
    // order, where it was 5, 3 before, so its order does not tell when a skin was gained.
    player.UpgradeZombie(10000);
    player.UpgradeZombie(10000);
    EXPECT_THAT(player.CheckZombieHasSkinCanUnLock(10000), ElementsAre(7));
    EXPECT_THAT(player.GetZombieSkinData(10000)->UnLockSkinList, ElementsAre(3, 5, 7));
}

TEST_F(PlayerRules, ABuildingRisesOneLevelAndUnlocksThatLevelsLines)
{
    MotherBaseBuildingConfig& blood = Edit<MotherBaseBuildingDatabase>().Tables[MotherBaseBuildingType::Blood];
    blood.UpgradeConfigs = {{.Level = 2, .UpgradeItem = {0}}, {.Level = 3, .UpgradeItem = {1}}};
    UserData& player = Player();
    player.UnlockUpgradeList.clear();
    player.UpgradeBuilding(MotherBaseBuildingType::Blood);
    EXPECT_FALSE(player.IsBuildingConstructionComplete(MotherBaseBuildingType::Blood));

    player.ConstructionComplete(MotherBaseBuildingType::Blood);
    player.UpgradeBuilding(MotherBaseBuildingType::Blood);
    EXPECT_EQ(player.MotherBaseBuildingLevelDic.At(MotherBaseBuildingType::Blood), 2);
    EXPECT_THAT(player.UnlockUpgradeList, ElementsAre(0));
    player.UpgradeBuilding(MotherBaseBuildingType::Blood);
    // There is no entry beyond level 3, so this call raises nothing and unlocks no line twice.
    player.UpgradeBuilding(MotherBaseBuildingType::Blood);
    EXPECT_EQ(player.MotherBaseBuildingLevelDic.At(MotherBaseBuildingType::Blood), 3);
    EXPECT_THAT(player.UnlockUpgradeList, ElementsAre(0, 1));
}

TEST_F(PlayerRules, ATitleIsThreeWordsSpacedOnlyInEnglish)
{
    const UserTitle title{.FirstNameIndex = 2, .SecondNameIndex = 0, .ThirdNameIndex = 1};
    for (const auto& [language, expected] : {std::pair{Language::English, "Mostly Rotten Intern"},
                                             {Language::ChineseSimplified, "基本完整的腐烂实习生"}}) {
        Game::Localization->SetLanguage(language);
        Game::Localization->LoadLanguageDictionary();
        EXPECT_EQ(title.GetValue(), expected);
    }
    // An index outside its word list gives an empty title and one error.
    EXPECT_EQ((UserTitle{.ThirdNameIndex = 99}).GetValue(), "");
    EXPECT_THAT(Errors.Take(), ElementsAre(HasSubstr("no title")));
}

TEST_F(PlayerRules, LimitedLevelsComeAndGoInTheirOwnChapter)
{
    ChapterConfig& second = Edit<ChapterDatabase>().ChapterConfigs.at(1);
    second.Levels = {{.Id = 901, .LevelType = LevelType::TimeLimit, .ExistDayNum = {2, 2}}};
    second.LimitedTimeLevelPoint = {{1, 2, 0}};
    Player().CompleteLevel({.Id = 2020, .UnlockLevel = {901}}, 0, 1);
    EXPECT_TRUE(Player().UnlockLimitLevelDic.empty());
    Player().CompleteLevel({.Id = 900, .UnlockLevel = {901, 77777}}, 0, 1);
    EXPECT_THAT(Player().UnlockLevelIds, ElementsAre(0));

    UserWorld& world = Player().UserWorld;
    // The first refresh brings the level with 2 days left and the second counts down to 1. By the
    // third its time has run out, and it comes in again with 2 rather than showing 0.
    for (const int daysLeft : {2, 1, 2}) {
        world.RefreshLimitLevel(2);
        EXPECT_TRUE(world.ChapterInfos.at(0).LimitLevelInfos.empty());
        EXPECT_THAT(world.ChapterInfos.at(1).LimitLevelInfos,
                    ElementsAre(testing::Field(&LevelInfo::RemainDay, daysLeft)));
    }
}

TEST_F(PlayerRules, DailyRulesWaitForNetworkTimeAndTurnAtMidnight)
{
    UserWorld& world = Player().UserWorld;
    StartRoutine(Testing::ThisTest(), DailyReset::TimeCheck());
    // Puts the daily records into a state that a reset would change, lets the time check run, and
    // tells from the refilled count of 5 whether one happened. The counters, quests and attendance
    // reward must agree with that, so a reset that reaches just some of them fails.
    const auto isNewDay = [&] {
        world.DailyReset.RemainFreeDiamondClaimCount = 0;
        world.DailyReset.AddCount("bought", 1);
        const DateTime questsDrawn = world.DailyQuest.LastTaskRefreshTime;
        world.UpdateApplicationData();
        Testing::StepSeconds(2);
        const bool wasReset = world.DailyReset.RemainFreeDiamondClaimCount == 5;
        EXPECT_EQ(world.DailyReset.GetCount("bought") == 0, wasReset);
        EXPECT_EQ(world.DailyQuest.LastTaskRefreshTime != questsDrawn, wasReset);
        EXPECT_EQ(world.Wallet.CanClaimAttendanceReward, wasReset);
        // Marks today's reward as taken; otherwise it could still be claimable at a later check on
        // the same day, where false is expected.
        world.Wallet.LastAttendanceTime = Game::Server->NetworkTime();
        return wasReset;
    };

    world.Wallet.LastDay = 7;
    EXPECT_FALSE(isNewDay());
    Game::Server->Synchronize({2030, 12, 30, 23, 59});
    EXPECT_TRUE(isNewDay());
    // A week of claims ends the beginner's rewards for good.
    EXPECT_EQ(world.Wallet.LastDay, 0);
    EXPECT_TRUE(world.Wallet.HasCompleteBeginnerAttendance);
    // From 23:59, an advance of 0.01 hours is 36 seconds: the first stays before midnight and the
    // second crosses it. Another 23 hours stay within 31 December, and 1 more crosses into the new
    // year. Going back 48 hours lands on a different but earlier date, which must not count as a
    // new day.
    for (const auto& [hours, expected] : {std::pair{0.01, false}, {0.01, true}, {23, false}, {1, true}, {-48, false}}) {
        Calendar::Advance(TimeSpan::FromHours(hours));
        EXPECT_EQ(isNewDay(), expected) << Game::Server->NetworkTime().ToString();
    }
}

TEST_F(PlayerRules, QuestsAreDrawnByTheRulesAndPayOnce)
{
    DailyQuest& daily = Player().UserWorld.DailyQuest;
    for (int day = 0; day < 50; ++day) {
        daily.Refresh();
        ASSERT_EQ(daily.Quests.size(), 6u);
        EXPECT_TRUE(daily.Quests[0]->IsAllCompleteQuest);
        EXPECT_LE(std::count_if(daily.Quests.begin() + 1, daily.Quests.end(),
                                [](const auto& quest) { return quest->Difficult > 3; }),
                  2);
    }
    // Feeds the counting quests exactly what they ask for, leaving out the first. It is still
    // among the 6 notifications, because it completes once the others have.
    for (const auto& quest : std::span(daily.Quests).subspan(1)) {
        if (const auto* counted = dynamic_cast<CountQuest*>(quest.get()))
            daily.Event(counted->CountQuestType, counted->RequireCount);
    }
    EXPECT_EQ(daily.NotificationCount(), 6);

    QuestBase& all = *daily.Quests[0];
    all.IsGrandPrize = true;
    EXPECT_EQ(all.Claim().back(), GoalReward::GetGoalReward(CurrencyType::Inspiration, 3));
    EXPECT_TRUE(all.Claim().empty());
}

// Content that leaves a group nothing to give skips the group rather than stopping the day's draw half-way.
TEST_F(PlayerRules, AQuestGroupWithoutACandidateIsSkipped)
{
    const auto quest = [](int difficulty) {
        auto config = std::make_shared<CountQuestConfig>();
        config->Difficult = difficulty;
        config->CountQuestType = "KillEnemy";
        config->RequireCount = 10;
        return std::shared_ptr<QuestConfigBase>(config);
    };
    std::vector<QuestGroupConfig>& groups = Edit<QuestDatabase>().Values;
    DailyQuest& daily = Player().UserWorld.DailyQuest;
    groups.clear();
    daily.Refresh();
    EXPECT_TRUE(daily.Quests.empty());

    // Two hard quests fill the day's hard share, so the third group of only hard ones has nothing left.
    groups = {{"all", "", {quest(1)}}, {"empty", "", {}}};
    // Three of the five groups give a quest: the one at the front and two hard ones, whose
    // difficulties add up to 4 + 4 = 8.
    for (const char* guid : {"hard1", "hard2", "hard3"})
        groups.push_back({guid, "", {quest(4)}});
    for (int day = 0; day < 10; ++day) {
        daily.Refresh();
        ASSERT_EQ(daily.Quests.size(), 3u);
        EXPECT_TRUE(daily.Quests[0]->IsAllCompleteQuest);
        EXPECT_EQ(daily.Quests[1]->Difficult + daily.Quests[2]->Difficult, 8);
    }
}

TEST_F(PlayerRules, AchievementsThatFeedEachOtherCompleteOnceEach)
{
    auto& configs = Edit<AchievementDatabase>().AchievementConfigBases = {};
    for (const int required : {1, 2}) {
        const auto config = std::make_shared<CountAchievementConfig>();
        config->Guid = std::to_string(required);
        config->CountQuestType = "HonorLevel";
        config->RequireCount = required;
        configs.push_back(config);
    }
    UserData& player = Testing::MakeNewPlayer();
    player.AnalyzeData.AddHonor(50);
    player.AnalyzeData.Enable = true;
    // One point completes the achievement that needs 1. The 3 honor it gives makes 4, which
    // completes the one that needs 2 and adds 3 more, so 7 in the end. An achievement must not
    // complete again through honor it gave itself.
    player.AnalyzeData.AddHonor(1);
    player.UserWorld.Achievement.GenerateData();
    EXPECT_EQ(Honor(), 1 + 3 + 3);
    EXPECT_EQ(player.UserWorld.Achievement.GetAchievementNotificationCount(), 2);
}

TEST_F(PlayerRules, ABookSetCompletesWithItsLastEntry)
{
    Achievement& record = Player().UserWorld.Achievement;
    const auto& config = Config<PictorialBookDatabase>().WeaponValues.at(0);
    // Holds the record's own set, so changes made in the loop show in its Status. The last check
    // compares pointers: the recent list must hold this very object, not a copy.
    const auto set = record.Sets(PictorialBookType::Weapon).At(config.Id);
    for (const std::string& id : config.SubItem) {
        EXPECT_EQ(set->Status, PictorialBookItemStatus::NotComplete);
        EXPECT_TRUE(record.CompletePictorialBook(PictorialBookType::Weapon, std::stoi(id)));
        EXPECT_FALSE(record.CompletePictorialBook(PictorialBookType::Weapon, std::stoi(id)));
    }
    EXPECT_EQ(set->Status, PictorialBookItemStatus::Complete);
    EXPECT_EQ(record.RecentlyMemorials.at(0), set);
}

TEST_F(PlayerRules, TheTraderNeverComesTwiceInARowAndAlwaysBringsBothMaterials)
{
    BlackMarket& market = Player().UserWorld.BlackMarket;
    for (int visit = 0; visit < 30; ++visit) {
        // A chance of 100 makes the trader come for certain.
        market.NextProbability = 100;
        market.Roll();
        EXPECT_EQ(market.Supplies.size(), 4u);
        EXPECT_EQ(market.Goods.size(), 4u);
        std::set<CurrencyType> materials;
        for (const auto& offer : market.Supplies) {
            const ItemConfig* item = Config<ItemDatabase>().FindItemConfig(offer->ItemId);
            if (const auto* pack = dynamic_cast<const MaterialExchangeItemConfig*>(item))
                materials.insert(pack->ExchangeCurrencyType);
        }
        EXPECT_THAT(materials,
                    testing::IsSupersetOf({CurrencyType::BiologicalMaterial, CurrencyType::BuildingMaterial}));
        // This roll directly follows a visit, so the trader has to be away with his goods cleared,
        // and the chance for the next roll is 20.
        market.Roll();
        EXPECT_FALSE(market.IsShow || !market.Goods.empty());
        EXPECT_EQ(market.NextProbability, 20);
    }
}

} // namespace
} // namespace Gloamrun
