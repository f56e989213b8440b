#pragma once

#include "config/BoneType.h"
#include "config/ConfigRecord.h"
#include "config/EffectDeployConfig.h"
#include "config/UnitType.h"
#include "config/units/EquipWeapon.h"
#include "config/units/UnitLogicVariable.h"

namespace Gloamrun {

// What the units of a kind get from a level on.
struct UpgradeConfig {
    int Level = 0;
    std::string Desc;
    std::optional<Gloamrun::EquipWeapon> EquipWeapon;
    std::vector<std::shared_ptr<UnitLogicVariableBase>> UnitLogicVariableBases;
    std::vector<std::shared_ptr<BuffVariableBase>> BuffVariableBases;
    // Units in one deployment, and deployments in one battle (0 or less for no limit).
    int SpawnCount = 1;
    int MaxSpawnCount = -1;
    // After so many deployments one is of the other kind; -1 for never.
    int SummonCountBeforeSwitch = -1;
    int SwitchUnitId = -1;
    FIELDS(Level, Desc, EquipWeapon, UnitLogicVariableBases, BuffVariableBases, SpawnCount, MaxSpawnCount,
           SummonCountBeforeSwitch, SwitchUnitId)
};

// A kind of zombie or human.
struct UnitDataConfig {
    // The portrait.
    Asset<Engine::Sprite> Sprite;
    int UnitId = 0;
    std::string Name;
    std::string Desc;
    bool IsBoss = false;
    // The portrait hops in the dialog that announces full experience.
    bool CanJump = true;
    bool AddToPictorialBook = false;
    Gloamrun::UnitType UnitType{};
    Gloamrun::BoneType BoneType{};
    int Atk = 0;
    int Hp = 0;
    float Speed = 0;
    float AttackDistance = 0;
    float AttackInterval = 0;
    float AttackRepulseForce = 0;
    float EnergyCost = 0;
    float ColdDown = 0;
    // Scales the experience that each level takes.
    float UpgradeKPara = 1;
    // The name of the `AudioEnum` value heard on deploying, or empty.
    std::string AudioAsset;
    std::vector<UpgradeConfig> UpgradeConfigs;
    std::optional<EffectDeployConfig> EffectOnSpawn;
    std::optional<EffectDeployConfig> EffectOnDestroy;
    FIELDS(Sprite, UnitId, Name, Desc, IsBoss, CanJump, AddToPictorialBook, UnitType, BoneType, Atk, Hp, Speed,
           AttackDistance, AttackInterval, AttackRepulseForce, EnergyCost, ColdDown, UpgradeKPara, AudioAsset,
           UpgradeConfigs, EffectOnSpawn, EffectOnDestroy)

    const UpgradeConfig* GetUpgradeConfig(int level) const;
};

// Zombies have the ids from 10000 on, all other kinds those below.
bool IsZombieUnitId(int unitId);

struct UnitDatabase : Record {
    std::vector<UnitDataConfig> HumanUnitDataConfigs;
    std::vector<UnitDataConfig> ZombieUnitDataConfigs;
    FIELDS(HumanUnitDataConfigs, ZombieUnitDataConfigs)

    const UnitDataConfig* FindUnit(int unitId) const;
};

} // namespace Gloamrun
