#pragma once

#include "engine/core/NamedEnum.h"

namespace Gloamrun {

// The numbers on the player's side that upgrades raise. Their defaults are in `VariableDatabase`.
NAMED_ENUM(StatType, EnergyIncreasePerSecond, EnergyMaxLimit, BloodMaxLimit, BrainMaxLimit, ZombieMeleeDamage,
           ZombieHealth, ZombieSpeed, DrawBloodIncrease, DrawBrainIncrease, ZombieLongRangeDamage, DamageReduction,
           RestoreHealthAfterOutBattle, LeechLife, SkillTrigger, InitialEnergy, SummonColdDown, EnergyRecycle,
           CollectEnergyByKill, AdditionalSummon, SummonNoCost, ProbabilityOfInfection, BloodIncreasePerSecond,
           BrainIncreasePerSecond, LowDownSpawnZombieEnergy, ZombieBasicAttributesTimes, ZombieMeleeDamagePercentage,
           ZombieHealthPercentage, ZombieSpeedPercentage, HumanBasicAttributesTimes, ZombieMaxLevel, ZombieGetExp,
           DrawIdeaMachineDurable, DrawIdeaPower, DrawIdeaPersonEndure, DrawIdeaGameTime);

} // namespace Gloamrun
