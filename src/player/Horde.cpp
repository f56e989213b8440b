#include "player/Horde.h"

#include "config/ConfigComponent.h"
#include "config/NumericalSetup.h"
#include "config/units/UnitDatabase.h"
#include "game/Game.h"
#include "player/UserData.h"

namespace Gloamrun {

int ZombieDetailData::NeededExp() const
{
    const UnitDataConfig* kind = Game::Config->Get<UnitDatabase>()->FindUnit(Id);
    return NumericalSetup::CalcUpgradeZombieExp(Level, kind ? kind->UpgradeKPara : 1);
}

ZombieDetailData::UpgradeCost ZombieDetailData::GetUpgradeCost() const
{
    // Reaching the fifth and the tenth level also takes stardust.
    return {.Inspiration = Level / 3 + 3, .Stardust = Level == 4 ? 10 : Level == 9 ? 20 : 0};
}

bool ZombieDetailData::CanUpgrade() const
{
    const UserData& player = UserData::Instance();
    const UpgradeCost cost = GetUpgradeCost();
    return CurrentExp >= NeededExp() && player.CanAfford(CurrencyType::Inspiration, cost.Inspiration) &&
           player.CanAfford(CurrencyType::Stardust, cost.Stardust);
}

void ZombieDetailData::AddExp(int exp)
{
    CurrentExp = static_cast<int>(std::max<int64_t>(0, std::min<int64_t>(NeededExp(), int64_t{CurrentExp} + exp)));
}

} // namespace Gloamrun
