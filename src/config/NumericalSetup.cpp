/*
 * Holds the arithmetic of progression as functions without state, whose results depend on their
 * arguments and the constants below. Each total multiplies the gain of one level by the number of
 * odd or even levels so far, so a function for one level and its total must change together.
 */
#include "config/NumericalSetup.h"

#include "battle/core/UnitComponents.h"

#include <cmath>

namespace Gloamrun::NumericalSetup {
namespace {

constexpr int HonorExpPerLevel = 10;
constexpr float FirstZombieExp = 30;
constexpr float ZombieExpGrowth = 1.5f;
constexpr float HpGain = 0.2f;
constexpr float SpeedGain = 0.05f;
constexpr float AtkGain = 0.1f;
constexpr float AtkRateGain = 0.05f;
constexpr float PowerScale = 50;

int OddLevelsUpTo(int level)
{
    // Level 5 has the odd levels 1, 3 and 5: (5 - 1) / 2 + 1 = 3. Zero is set apart because -1 / 2
    // truncates to 0 and would count one level.
    return level == 0 ? 0 : (level - 1) / 2 + 1;
}

int EvenLevelsUpTo(int level)
{
    // Level 5 has 2 and 4 behind it: 5 / 2 = 2.
    return level / 2;
}

float GainIfEven(int level, float gain)
{
    return level % 2 == 0 ? gain : 0;
}

} // namespace

HonorLevel GetHonorLevel(int64_t totalExp)
{
    HonorLevel honor{.Level = 1, .Exp = totalExp, .NeededExp = HonorExpPerLevel};
    // Each level costs 10 more than the one before. A total of 35 pays 10 and then 20, which gives
    // level 3 with 5 of 30. A total of exactly 10 is already level 2, with 0 of 20.
    while (honor.Exp >= honor.NeededExp) {
        honor.Exp -= honor.NeededExp;
        honor.NeededExp += HonorExpPerLevel;
        ++honor.Level;
    }
    return honor;
}

int CalcUpgradeHonorLevelExp(int level)
{
    // Must agree with NeededExp in GetHonorLevel: level 3 gives 30 in both.
    return level * HonorExpPerLevel;
}

int CalcUpgradeZombieExp(int level, float factor)
{
    // Level 2 with factor 1 gives 2.25 x 30 = 67.5, floored to 67.
    return FloorToInt(std::pow(ZombieExpGrowth, static_cast<float>(level)) * FirstZombieExp * factor);
}

float CalcZombieHpUpgrade(int hp, int level)
{
    // The remainder is 1 or 0, so even levels add nothing. Health 100 gains 20 at level 3.
    return hp * (level % 2) * HpGain;
}

float CalcZombieHpTotalUpgrade(int hp, int level)
{
    return hp * OddLevelsUpTo(level) * HpGain;
}

float CalcZombieSpeedUpgrade(float speed, int level)
{
    return (level % 2) * speed * SpeedGain;
}

float CalcZombieSpeedTotalUpgrade(float speed, int level)
{
    return OddLevelsUpTo(level) * speed * SpeedGain;
}

float CalcZombieAtkUpgrade(int atk, int level)
{
    return atk * GainIfEven(level, AtkGain);
}

float CalcZombieAtkTotalUpgrade(int atk, int level)
{
    return atk * EvenLevelsUpTo(level) * AtkGain;
}

float CalcZombieAtkIntervalUpgrade(float attackInterval, int level)
{
    return GainIfEven(level, AtkRateGain) * attackInterval;
}

float CalcZombieAtkSpeedTotalUpgrade(float attacksPerSecond, int level)
{
    return EvenLevelsUpTo(level) * attacksPerSecond * AtkRateGain;
}

double GetBattleCalcPower(const AttackData& attack, const HPData& health)
{
    // Health times attack per unit of time, scaled down: health 100 and attack 10 at interval 2
    // give 100 x 5 / 50 = 10.
    return health.Hp.OriginalValue * (attack.Atk() / attack.AttackInterval()) / PowerScale;
}

} // namespace Gloamrun::NumericalSetup
