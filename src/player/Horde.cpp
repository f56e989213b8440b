/*
 * Works out when a zombie kind can rise a level, and which name a team shows. Experience is capped
 * at the need of the current level, so the experience part of an upgrade is met exactly at that
 * cap. A team with its default name is shown through the translation table, so that its name
 * follows the language and its place.
 */
#include "player/Horde.h"

#include "config/ConfigComponent.h"
#include "config/NumericalSetup.h"
#include "config/units/UnitDatabase.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/localization/Localize.h"
#include "game/Game.h"
#include "player/UserData.h"

namespace Gloamrun {

namespace {

// "Team {0}", counted from 1.
constexpr const char* DefaultTeamName = "[UserData.724fe527e77447347375dfe90eeeafe2]";

} // namespace

int ZombieDetailData::NeededExp() const
{
    const UnitDataConfig* kind = Game::Config->Get<UnitDatabase>()->FindUnit(Id);
    // A kind that is not in the database counts with a factor of 1.
    return NumericalSetup::CalcUpgradeZombieExp(Level, kind ? kind->UpgradeKPara : 1);
}

// The division drops the remainder, so inspiration rises by one every three levels: level 4 costs
// 4 with 10 stardust, level 9 costs 6 with 20.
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
    // Added in 64 bits, so that a huge gain cannot overflow before it is clamped. With 25 gathered
    // and 30 needed, a gain of 10 gives 30 and the other 5 are lost.
    CurrentExp = static_cast<int>(std::max<int64_t>(0, std::min<int64_t>(NeededExp(), int64_t{CurrentExp} + exp)));
}

std::string Team::ShownName(int index) const
{
    return Name.empty() || HasDefaultName(index) ? Localize(DefaultTeamName, index + 1) : Name;
}

void Team::Rename(const std::string& typed, int index)
{
    // Compares with the current language only, since that is the name the player was shown.
    Name = typed == Localize(DefaultTeamName, index + 1) ? std::string() : typed;
}

bool Team::HasDefaultName(int index) const
{
    if (Name.empty() || !Game::Localization)
        return false;
    // The place counts too: at index 1 only the names made with 2 match, so a default name
    // carrying another number is taken as typed.
    const auto isThisName = [&](const std::string& text) { return Format(text, index + 1) == Name; };
    return std::ranges::any_of(Game::Localization->GetStringInEveryLanguage(DefaultTeamName), isThisName);
}

} // namespace Gloamrun
