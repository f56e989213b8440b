/*
 * Names the scripts that give an entity a single component and registers them. The aliases are
 * local to this code, which only has to register them, while `GoalAreaAuthoring` and
 * `TargetEscapeGoalAreaAuthoring` come from the header. A new kind needs both an alias and an
 * entry in `REGISTER_TYPES`.
 */
#include "levels/conversion/ComponentAuthoring.h"

#include "battle/combat/Buffs.h"
#include "battle/core/DamageComponents.h"
#include "battle/core/DeathComponents.h"
#include "battle/core/SpawnerComponents.h"
#include "battle/core/TargetComponents.h"
#include "battle/core/UnitComponents.h"
#include "battle/movement/MoveComponents.h"
#include "engine/scene/Binding.h"
#include "render/overlays/HpBarComponents.h"
#include "render/scripts/ElectricShockTower.h"
#include "units/bosses/KnightThug.h"
#include "units/terrain/TerrainComponents.h"

namespace Gloamrun {
namespace {

// Has the whole buff as its one field.
template <class T>
class BuffAuthoring final : public Convertible {
public:
    // Listed as a field itself, so the buff's data sits one level deeper than with
    // `ComponentAuthoring`, which lists the component's fields as its own. Switching a buff
    // between the two templates changes the layout its data must have.
    T Value{};
    FIELDS(Value)

    void Convert(Entity entity, World& world) override { world.Add(entity, Value); }
};

using AbsorbDeadBodyAuthoring = ComponentAuthoring<AbsorbDeadBody>;
using AbsorbZombieAuthoring = ComponentAuthoring<AbsorbZombie>;
using AntiOnFireAuthoring = ComponentAuthoring<AntiOnFire>;
using AntiFlyingAuthoring = ComponentAuthoring<AntiFlying>;
using LockHpAuthoring = ComponentAuthoring<LockHp>;
using SlowDownAuthoring = ComponentAuthoring<SlowDown>;
using OnFireAuthoring = BuffAuthoring<OnFire>;

using GoalTargetAuthoring = ComponentAuthoring<GoalTarget>;
using ProtectGoalDataAuthoring = ComponentAuthoring<ProtectGoalData>;
using EscapeGoalAreaAuthoring = ComponentAuthoring<EscapeGoalArea>;
using HasUnitGoalAreaAuthoring = ComponentAuthoring<HasUnitGoalArea>;
using TargetAuthoring = ComponentAuthoring<Target>;

using HPDataAuthoring = ComponentAuthoring<HPData>;
using NeedHpBarAuthoring = ComponentAuthoring<NeedHpBar>;
using DamageEventAuthoring = ComponentAuthoring<Buffer<DamageEvent>>;
using EffectOnDestroyDataAuthoring = ComponentAuthoring<EffectOnDestroyData>;
using SpeedDataAuthoring = ComponentAuthoring<SpeedData>;
using DirectionDataAuthoring = ComponentAuthoring<DirectionData>;

using ElectricShockTowerAuthoring = ComponentAuthoring<ElectricShockTower>;
using UnitSpawnerDataAuthoring = ComponentAuthoring<UnitSpawnerData>;
using FireTerrainAuthoring = ComponentAuthoring<FireTerrain>;
using TerrainDataAuthoring = ComponentAuthoring<TerrainData>;
using KnightThugAuthoring = ComponentAuthoring<KnightThug>;

} // namespace

REGISTER_TYPES(AbsorbDeadBodyAuthoring, AbsorbZombieAuthoring, AntiOnFireAuthoring, AntiFlyingAuthoring,
               LockHpAuthoring, SlowDownAuthoring, OnFireAuthoring);
REGISTER_TYPES(GoalAreaAuthoring, GoalTargetAuthoring, ProtectGoalDataAuthoring, EscapeGoalAreaAuthoring,
               TargetEscapeGoalAreaAuthoring, HasUnitGoalAreaAuthoring, TargetAuthoring);
// These are no placed kinds, so they convert after one on the same object, and where both write a
// component the script's value stands: `HPDataAuthoring` replaces the `HPData` that a prop took
// from its config.
REGISTER_TYPES(HPDataAuthoring, NeedHpBarAuthoring, DamageEventAuthoring, EffectOnDestroyDataAuthoring,
               SpeedDataAuthoring, DirectionDataAuthoring);
// `DeployTerrain` is not `Convertible`, so a patch of ground gets its components from scripts such
// as these.
REGISTER_TYPES(ElectricShockTowerAuthoring, UnitSpawnerDataAuthoring, FireTerrainAuthoring, TerrainDataAuthoring,
               KnightThugAuthoring);

} // namespace Gloamrun
