/*
 * Works out a kind's values at a level and applies level-ups, bottles and skins to the player's
 * record. Each action tests its conditions first and reports a refusal through its result.
 * UseBottle relies on CanUseBottle for this, while LevelUp and EquipSkin do their own tests. The
 * state itself lives in UserData, and the configuration is only read.
 */
#include "meta/team/ZombieRules.h"

#include "config/ConfigComponent.h"
#include "config/Constant.h"
#include "config/NumericalSetup.h"
#include "config/store/ItemDatabase.h"
#include "config/units/UnitDatabase.h"
#include "config/units/UnitSkinDatabase.h"
#include "game/Game.h"
#include "player/UserData.h"

namespace Gloamrun::ZombieRules {

Values GetValues(const UnitDataConfig& unit, int level)
{
    using namespace NumericalSetup;
    // The configuration holds seconds between attacks, so 0.5 becomes 2 attacks a second. The
    // interval must not be 0. The upgrade is worked out on this rate, not on the interval.
    const float rate = 1.0f / unit.AttackInterval;
    return {.Hp = unit.Hp + CalcZombieHpTotalUpgrade(unit.Hp, level),
            .Damage = unit.Atk + CalcZombieAtkTotalUpgrade(unit.Atk, level),
            .AttackRate = rate + CalcZombieAtkSpeedTotalUpgrade(rate, level),
            .Speed = unit.Speed + CalcZombieSpeedTotalUpgrade(unit.Speed, level)};
}

bool IsTopLevel(int level)
{
    return level >= TopLevel;
}

std::optional<LevelUpRefusal> LevelUp(int unitId)
{
    UserData& player = UserData::Instance();
    const ZombieDetailData* zombie = player.GetZombieDetailData(unitId);
    if (!zombie || zombie->CurrentExp < zombie->NeededExp())
        return LevelUpRefusal::NeedsExperience;
    // Two caps apply, and the lower one wins: with a stat of 5, a level 5 kind is refused although
    // TopLevel is 10.
    if (player.GetStatValue(StatType::ZombieMaxLevel) <= static_cast<float>(zombie->Level) || IsTopLevel(zombie->Level))
        return LevelUpRefusal::AtCap;
    // Taken by value before the upgrade changes the record, so the amounts checked are the amounts
    // paid. Both currencies are checked before either is spent.
    const ZombieDetailData::UpgradeCost cost = zombie->GetUpgradeCost();
    if (!player.CanAfford(CurrencyType::Inspiration, cost.Inspiration) ||
        !player.CanAfford(CurrencyType::Stardust, cost.Stardust))
        return LevelUpRefusal::CannotPay;
    player.UpgradeZombie(unitId);
    player.Afford(CurrencyType::Inspiration, cost.Inspiration);
    player.Afford(CurrencyType::Stardust, cost.Stardust);
    return std::nullopt;
}

std::vector<int> TakeUnlockedSkins(int unitId)
{
    return UserData::Instance().CheckZombieHasSkinCanUnLock(unitId);
}

BottleResult CanUseBottle(int unitId)
{
    UserData& player = UserData::Instance();
    const ZombieDetailData* zombie = player.GetZombieDetailData(unitId);
    // A kind the player has no record of gets the same answer as an empty stock.
    if (!zombie || !player.HasItem(Constant::ExpBottleId))
        return BottleResult::NoBottle;
    return zombie->CurrentExp >= zombie->NeededExp() ? BottleResult::ExperienceFull : BottleResult::Used;
}

BottleResult UseBottle(int unitId)
{
    const BottleResult result = CanUseBottle(unitId);
    if (result != BottleResult::Used)
        return result;
    if (!UserData::Instance().UseItem(Constant::ExpBottleId, 1))
        return BottleResult::NoBottle;
    // The effect comes from the item's own configuration, which is told the kind to act on.
    if (const ItemConfig* bottle = Game::Config->Get<ItemDatabase>()->FindItemConfig(Constant::ExpBottleId))
        bottle->OnUse(unitId, {});
    return BottleResult::Used;
}

bool EquipSkin(int unitId, int skinIndex)
{
    UserData& player = UserData::Instance();
    const UnitSkinDataConfig* kind = Game::Config->Get<UnitSkinDatabase>()->FindUnitSkin(unitId);
    UnitSkinData* skins = player.GetZombieSkinData(unitId);
    if (!kind || !skins || skinIndex < 0 || skinIndex >= std::ssize(kind->UnitSkinSpriteConfigs))
        return false;
    // The index is a position in the configuration, while unlocking goes by skin id. Both are
    // stored below and must name the same skin.
    const int skinId = kind->UnitSkinSpriteConfigs[skinIndex].SKinId;
    if (!player.IsZombieSkinUnLock(unitId, skinId))
        return false;
    skins->UsingSkinIndex = skinIndex;
    skins->UsingSkinId = skinId;
    return true;
}

} // namespace Gloamrun::ZombieRules
