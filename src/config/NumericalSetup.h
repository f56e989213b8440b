#pragma once

#include <cstdint>

namespace Gloamrun {

struct AttackData;
struct HPData;

// The rules of progression that are not data.
namespace NumericalSetup {

// What each kind of the selected team earns by a won level.
inline constexpr int CompleteLevelExpReward = 10;
inline constexpr int ZombieMaxLevel = 10;

struct HonorLevel {
    int Level = 0;
    // Gathered towards the next level, and what that level takes.
    int64_t Exp = 0;
    int64_t NeededExp = 0;

    bool operator==(const HonorLevel&) const = default;
};

HonorLevel GetHonorLevel(int64_t totalExp);
int CalcUpgradeHonorLevelExp(int level);

// The experience that a kind needs to leave a level; `factor` is its `UpgradeKPara`.
int CalcUpgradeZombieExp(int level, float factor);

// Odd levels add health and speed, even ones attack and attack rate. Each pair gives the gain of the one level and
// that of all levels up to it.
float CalcZombieHpUpgrade(int hp, int level);
float CalcZombieHpTotalUpgrade(int hp, int level);
float CalcZombieSpeedUpgrade(float speed, int level);
float CalcZombieSpeedTotalUpgrade(float speed, int level);
float CalcZombieAtkUpgrade(int atk, int level);
float CalcZombieAtkTotalUpgrade(int atk, int level);
float CalcZombieAtkIntervalUpgrade(float attackInterval, int level);
float CalcZombieAtkSpeedTotalUpgrade(float attacksPerSecond, int level);

double GetBattleCalcPower(const AttackData& attack, const HPData& health);

} // namespace NumericalSetup

} // namespace Gloamrun
