/*
 * Plays out zombie levelling, team editing, skill buying and the upgrade store against the live
 * player data. The rule tests call the rules directly and check both the returned result and what
 * the player holds afterwards. The window tests first arrange the player, then open a window, work
 * its toggles, buttons or slots, and compare the player's record with what the widgets show. Both
 * kinds share the player singleton and the loaded configuration, so unlocks and configuration
 * changes that shape a window's rows are made before it opens.
 */
#include "battle/core/TimeSystem.h"
#include "config/ConfigComponent.h"
#include "config/Constant.h"
#include "config/UpgradeDatabase.h"
#include "config/skills/CharacterSkillDatabase.h"
#include "config/units/UnitDatabase.h"
#include "engine/input/PointerEvent.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/Toggle.h"
#include "game/support/HudTest.h"
#include "meta/store/StoreWindow.h"
#include "meta/team/CharacterSkillUpgradeItem.h"
#include "meta/team/EditTeamWindow.h"
#include "meta/team/SkillRules.h"
#include "meta/team/UnitProfileDialog.h"
#include "meta/team/UnitSlot.h"
#include "meta/team/ZombieRules.h"
#include "player/UserData.h"

namespace Testing {
namespace {

using namespace Gloamrun;
using QuorvexFramework::Language;

using ZombieLevels = PlayerTest;
using TeamEditor = HudTest;

// The player owns this kind from the start: the tests read its record without unlocking it, and
// the team test counts it as the tenth beside the nine it unlocks.
constexpr int Shambler = 10000;

// Puts the zombie one step from a level-up, with experience exactly full and the cap at 10.
// Currencies are left to the caller. The result refers to the player's own record, so a test sees
// what the rules later change in it.
ZombieDetailData& Ready(int level)
{
    UserData& player = UserData::Instance();
    ZombieDetailData& zombie = *player.GetZombieDetailData(Shambler);
    zombie.Level = level;
    // The level has to be set first, because the needed experience is asked of the record as it
    // stands.
    zombie.CurrentExp = zombie.NeededExp();
    player.StatValueDic[StatType::ZombieMaxLevel] = 10;
    return zombie;
}

// Each case starts with 10 Inspiration and 30 Stardust. From level 4 the step costs 4 and 10,
// leaving 6 and 20; from level 5 it costs 4 and no Stardust; from level 9 it costs 6 and 20,
// leaving 4 and 10.
TEST_F(ZombieLevels, ALevelUpPaysInspirationAndAtLevelsFourAndNineStardust)
{
    struct Case {
        int Level;
        int Inspiration;
        int Stardust;
    };
    for (const Case& step : {Case{4, 4, 10}, Case{5, 4, 0}, Case{9, 6, 20}}) {
        SCOPED_TRACE(step.Level);
        ZombieDetailData& zombie = Ready(step.Level);
        // The balances are set again on each pass, so the price of one case never reaches the
        // next.
        Player().SetCurrencyValue(CurrencyType::Inspiration, 10);
        Player().SetCurrencyValue(CurrencyType::Stardust, 30);
        EXPECT_EQ(ZombieRules::LevelUp(Shambler), std::nullopt);
        EXPECT_EQ(zombie.Level, step.Level + 1);
        EXPECT_EQ(zombie.CurrentExp, 0);
        EXPECT_EQ(Player().GetCurrency(CurrencyType::Inspiration).Value, 10 - step.Inspiration);
        EXPECT_EQ(Player().GetCurrency(CurrencyType::Stardust).Value, 30 - step.Stardust);
    }
}

// Each case begins where a step from level 4 would succeed, then Arrange spoils one condition,
// which ties the refusal to that condition.
TEST_F(ZombieLevels, ARefusedLevelUpChangesNothing)
{
    using enum ZombieRules::LevelUpRefusal;
    struct Case {
        const char* Why;
        // A plain function pointer takes only lambdas without captures, which is why they reach
        // the player through the singleton.
        void (*Arrange)(ZombieDetailData&);
        ZombieRules::LevelUpRefusal Refusal;
    };
    const Case cases[] = {
        {"short of experience", [](ZombieDetailData& zombie) { zombie.CurrentExp -= 1; }, NeedsExperience},
        {"at the stat's cap",
         [](ZombieDetailData&) { UserData::Instance().StatValueDic[StatType::ZombieMaxLevel] = 4; }, AtCap},
        {"at the top level",
         [](ZombieDetailData& zombie) {
             zombie.Level = ZombieRules::TopLevel;
             // Filled again for the new level, so that missing experience cannot be the reason for
             // the refusal.
             zombie.CurrentExp = zombie.NeededExp();
         },
         AtCap},
        {"without Stardust",
         [](ZombieDetailData&) { UserData::Instance().SetCurrencyValue(CurrencyType::Stardust, 9); }, CannotPay},
    };
    for (const Case& refused : cases) {
        SCOPED_TRACE(refused.Why);
        ZombieDetailData& zombie = Ready(4);
        Player().SetCurrencyValue(CurrencyType::Inspiration, 10);
        Player().SetCurrencyValue(CurrencyType::Stardust, 30);
        refused.Arrange(zombie);
        // A copy taken after Arrange, since Arrange itself may change the level or the experience
        // that must then stay put.
        const ZombieDetailData before = zombie;
        EXPECT_EQ(ZombieRules::LevelUp(Shambler), refused.Refusal);
        EXPECT_EQ(zombie.Level, before.Level);
        EXPECT_EQ(zombie.CurrentExp, before.CurrentExp);
        // Without Stardust the player has 9 against a price of 10 but could pay the Inspiration,
        // so this also shows that no part of the price is taken.
        EXPECT_EQ(Player().GetCurrency(CurrencyType::Inspiration).Value, 10);
    }
}

// One bottle fills the experience completely, whatever was missing. A refused use keeps the
// bottle: of the two claimed, one is left at the end.
TEST_F(ZombieLevels, ABottleIsUsedOnlyWhileTheExperienceIsShort)
{
    ZombieDetailData& zombie = *Player().GetZombieDetailData(Shambler);
    zombie.CurrentExp = 0;
    EXPECT_EQ(ZombieRules::UseBottle(Shambler), ZombieRules::BottleResult::NoBottle);
    Player().ClaimItem(Constant::ExpBottleId, 2);
    EXPECT_EQ(ZombieRules::UseBottle(Shambler), ZombieRules::BottleResult::Used);
    EXPECT_EQ(zombie.CurrentExp, zombie.NeededExp());
    EXPECT_EQ(ZombieRules::UseBottle(Shambler), ZombieRules::BottleResult::ExperienceFull);
    EXPECT_EQ(Player().GetItemCount(Constant::ExpBottleId), 1);
}

// Skin 1 is refused until it is unlocked, and an id that was not unlocked, such as 99, is refused
// in the same way.
TEST_F(ZombieLevels, OnlyAnUnlockedSkinCanBePutOn)
{
    EXPECT_FALSE(ZombieRules::EquipSkin(Shambler, 1));
    EXPECT_FALSE(ZombieRules::EquipSkin(Shambler, 99));
    Player().UnLockZombieSkin(Shambler, 1);
    EXPECT_TRUE(ZombieRules::EquipSkin(Shambler, 1));
    EXPECT_EQ(Player().GetZombieSkinData(Shambler)->UsingSkinId, 1);
}

// By the time the title is read the record already holds level 5, so the show must have kept the 4
// from before the step.
TEST_F(TeamEditor, TheLevelUpShowAnnouncesTheLevelBeforeAndTheOneReached)
{
    Ready(4);
    Player().SetCurrencyValue(CurrencyType::Inspiration, 10);
    Player().SetCurrencyValue(CurrencyType::Stardust, 30);
    UnitProfileDialog& dialog = Open<UnitProfileDialog>(Game::Config->Get<UnitDatabase>()->FindUnit(Shambler));
    dialog.Upgrade->SetOn(true);
    StepSeconds(0.5);
    Tap("UnitProfileDialog/UpgradePanel/Button");
    StepSeconds(3);
    EXPECT_EQ(Player().GetZombieDetailData(Shambler)->Level, 5);
    EXPECT_EQ(TextOf("ZombieUpGradeShowDialog/Title"), "Lv.4  ->  Lv.5");
}

// Hands the slot a finished drop without any drag before it, so the slot's own check is what
// decides. The assertion leaves only this helper when the entry is missing; the calling test goes
// on.
void Drop(UnitSlot& slot, int unitId)
{
    UnitProfileItem* entry = EditTeamWindow::FindProfileItem(unitId);
    ASSERT_NE(entry, nullptr);
    PointerEvent drop{.Dragged = entry->UnitProfileDragItem->Object()};
    slot.OnDrop(drop);
}

TEST_F(TeamEditor, AKindIsPlacedOnceEvenWhenItsEntryLooksFree)
{
    for (const int id : {10001, 10002, 10003, 10004, 10005, 10006, 10007, 10008, 10010})
        Player().UnlockZombie(id);
    EditTeamWindow& window = OpenWindow<EditTeamWindow>();
    // Ten kinds make two pages.
    EXPECT_EQ(window.Pages->ChildCount(), 2);

    Drop(*window.UnitSlots[1], 10001);
    EXPECT_EQ(Player().GetSelectTeam().UnitIds[1], 10001);
    // A page filled elsewhere may have left the entry undimmed; the team itself decides.
    EditTeamWindow::FindProfileItem(10001)->OnUnSelect();
    // Slot 1 still holds 10001, so slot 2 has to stay empty although the entry now looks free.
    Drop(*window.UnitSlots[2], 10001);
    EXPECT_EQ(Player().GetSelectTeam().UnitIds[2], Team::EmptySlot);

    // Another kind replaces the one in its place, which is free again.
    Drop(*window.UnitSlots[1], 10002);
    EXPECT_EQ(Player().GetSelectTeam().UnitIds[1], 10002);
    EXPECT_TRUE(EditTeamWindow::FindProfileItem(10002)->UnitProfileDragItem->IsSelect);
    EXPECT_FALSE(EditTeamWindow::FindProfileItem(10001)->UnitProfileDragItem->IsSelect);
}

// A team without a name shows a text made from its index and the language, index 0 giving "Team
// 1", while the stored name stays empty.
TEST_F(TeamEditor, AnUnnamedTeamFollowsTheLanguageAndATypedNameStays)
{
    EditTeamWindow& window = OpenWindow<EditTeamWindow>();
    // The return type is spelled out because a lambda would otherwise deduce a value and lose the
    // reference.
    const auto tab = [&window](int index) -> SceneObject& { return window.TeamToggles[index]->Object(); };
    TextField& field = tab(0).At("InputField").Require<TextField>();
    EXPECT_EQ(field.Text(), "Team 1");
    // Leaving the field as it was names nothing.
    field.OnEndEdit("Team 1");
    // Had the shown text been stored, it would count as a typed name and stay English after the
    // language changes.
    EXPECT_EQ(Player().Teams[0].Name, "");
    Player().Teams[2].Rename("Ghouls", 2);

    UseLanguage(Language::ChineseSimplified);
    EXPECT_EQ(TextOf("Team/Name"), "队伍1");
    // The tabs are read only after this refresh, while the team's title is checked right after the
    // language changes.
    window.RefreshTeam();
    EXPECT_EQ(tab(0).At("InputField").Require<TextField>().Text(), "队伍1");
    EXPECT_EQ(tab(1).At("Label").Require<Label>().Text(), "队伍2");
    EXPECT_EQ(tab(2).At("Label").Require<Label>().Text(), "Ghouls");
}

} // namespace
} // namespace Testing

namespace Testing {
namespace {

using SkillLevels = PlayerTest;

// Walks one skill through the ways a purchase can end: not owned, one short of the price, exactly
// the price, and already at the top.
TEST_F(SkillLevels, ALevelIsBoughtAtItsOwnPriceAndNeverPastTheTop)
{
    const CharacterSkillConfig& thunder = *Game::Config->Get<CharacterSkillDatabase>()->GetCharacterSkillConfig(2);
    EXPECT_FALSE(SkillRules::BuyLevel(thunder)) << "not owned";
    Player().UnlockSkill(thunder.Id);
    Player().SetCurrencyValue(thunder.CostCurrencyType, SkillRules::GetUpgradeCost(thunder) - 1);
    EXPECT_FALSE(SkillRules::BuyLevel(thunder));
    EXPECT_EQ(Player().GetSkillLevel(thunder.Id), 1);

    // Read before buying, because the purchase raises the level and the price belongs to the level
    // held now.
    const float cost = SkillRules::GetUpgradeCost(thunder);
    Player().SetCurrencyValue(thunder.CostCurrencyType, cost);
    EXPECT_TRUE(SkillRules::BuyLevel(thunder));
    EXPECT_EQ(Player().GetSkillLevel(thunder.Id), 2);
    // A balance equal to the price is enough, and the whole of it is spent.
    EXPECT_EQ(Player().GetCurrency(thunder.CostCurrencyType).Value, 0);

    Player().CharacterSkills.Find(thunder.Id)->Level = thunder.MaxLevel;
    // With this much money only the top level can be what refuses.
    Player().SetCurrencyValue(thunder.CostCurrencyType, 1e6);
    EXPECT_FALSE(SkillRules::BuyLevel(thunder));
    EXPECT_EQ(Player().GetSkillLevel(thunder.Id), thunder.MaxLevel);
}

} // namespace
} // namespace Testing

namespace Testing {
namespace {

using UpgradeStore = HudTest;

// Only the store's toggles take a skill off its other button.
TEST(EquipCharacterSkill, ASkillPutOnOneButtonWithoutTheStoreStaysOnTheOther)
{
    EquipCharacterSkill equipped{.SkillA = 3, .SkillB = 5};
    // The setter writes its own side only, so 3 and 5 become 5 and 5; setting B to 3 afterwards
    // gives 5 and 3.
    equipped.SetSkillA(5);
    EXPECT_EQ(equipped.SkillA, 5);
    EXPECT_EQ(equipped.SkillB, 5);
    EXPECT_TRUE(equipped.CheckABSkillIsSameItem());
    equipped.SetSkillB(3);
    EXPECT_EQ(equipped.SkillA, 5);
    EXPECT_EQ(equipped.SkillB, 3);
}

// The battle runs at a fifth of its speed until the window closes, which brings the scale back to
// 1.
TEST_F(UpgradeStore, SlowsTheBattleWhileOpenAndPreviewsTheNextUnlockUntilNoneIsLeft)
{
    StoreWindow& store = OpenWindow<StoreWindow>();
    EXPECT_EQ(TimeSystem::TimeScale(), 0.2f);
    EXPECT_TRUE(store.Header->At("Upgrade").IsActiveSelf());
    const float withPreview = store.ItemScrollRect->GetRect().OffsetMax().y;

    // A total this high leaves no further unlock to preview, so the header part goes and the
    // list's upper offset grows by the 220.2 it took up.
    Player().UpgradeTypeTotalLevel[UpgradeType::Ability] = 1000;
    store.RefreshUpgradeHeader(UpgradeType::Ability);
    EXPECT_FALSE(store.Header->At("Upgrade").IsActiveSelf());
    EXPECT_NEAR(store.ItemScrollRect->GetRect().OffsetMax().y - withPreview, 220.2f, 0.01f);

    Windows::CloseWindows<StoreWindow>();
    EXPECT_EQ(TimeSystem::TimeScale(), 1.0f);
}

TEST_F(UpgradeStore, OpeningMakesTheUpgradeRowsOfEachPageButLeavesTheSkillsToTheirPage)
{
    // The cast allows the loaded configuration itself to be changed: its first upgrade becomes a
    // skill upgrade. This has to come before the window opens, as opening makes the rows.
    auto& upgrades = const_cast<UpgradeDatabase&>(Config<UpgradeDatabase>()).UpgradeEffectConfigs;
    UpgradeEffectConfig& skillUpgrade = upgrades.front();
    skillUpgrade.UpgradeType = UpgradeType::Skill;
    Player().UnlockUpgradeList.push_back(skillUpgrade.Id);
    Player().UnlockSkill(0);

    StoreWindow& store = OpenWindow<StoreWindow>();
    const SceneObject* row = store.ItemScrollRect->Content->Object().Find(std::to_string(skillUpgrade.Id));
    ASSERT_TRUE(row);
    // The row exists, found by the upgrade's id as its name, but is inactive because its page is
    // not the one shown.
    EXPECT_FALSE(row->IsActiveSelf());
    // Skill 0 is unlocked, yet its row is made only when the third toggle turns to the skill page.
    EXPECT_FALSE(store.FindSkillRow(0));
    store.Toggles[2]->SetOn(true);
    EXPECT_TRUE(store.FindSkillRow(0));
}

TEST_F(UpgradeStore, ASkillPutOnOneButtonLeavesTheOtherAndTheButtonItHeld)
{
    for (const int id : {0, 1})
        Player().UnlockSkill(id);
    StoreWindow& store = OpenWindow<StoreWindow>();
    store.Toggles[2]->SetOn(true);
    CharacterSkillUpgradeItem& first = *store.FindSkillRow(0);
    CharacterSkillUpgradeItem& second = *store.FindSkillRow(1);
    // A reference, so the later checks read the current state and not the one before the toggles.
    const EquipCharacterSkill& equipped = Player().EquipCharacterSkill;

    first.SlotToggle("A").SetOn(true);
    second.SlotToggle("B").SetOn(true);
    ASSERT_EQ(equipped.SkillA, 0);
    ASSERT_EQ(equipped.SkillB, 1);

    // The second skill moves from B to A; the first one loses A.
    second.SlotToggle("A").SetOn(true);
    EXPECT_EQ(equipped.SkillA, 1);
    // Here -1 stands for a button without a skill. A and B go from 0 and 1 to 1 and -1.
    EXPECT_EQ(equipped.SkillB, -1);
    EXPECT_FALSE(first.SlotToggle("A").IsOn());
    EXPECT_FALSE(second.SlotToggle("B").IsOn());
}

} // namespace
} // namespace Testing
