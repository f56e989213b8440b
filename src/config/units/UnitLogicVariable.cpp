/*
 * Turns the special behaviours and buffs that data lists for units and weapons into components on
 * entities. Most kinds are a plain Variable that adds its authored value; the smoker raises its
 * attack afterwards, and the two mix kinds draw at random from their own lists and pass the call
 * on to the entry drawn. The aliases give each instantiation a plain name, and the registrations
 * at the end make those names available to data.
 */
#include "config/units/UnitLogicVariable.h"

#include "battle/combat/Buffs.h"
#include "battle/combat/BulletComponents.h"
#include "battle/core/PlayerStat.h"
#include "battle/core/UnitFactory.h"
#include "config/units/EquipWeapon.h"
#include "engine/data/Fields.h"
#include "engine/entities/EntityStore.h"
#include "framework/utility/Extension.h"
#include "framework/utility/Random.h"
#include "units/bosses/FemaleSinger.h"
#include "units/bosses/Guitarist.h"
#include "units/bosses/KnightThug.h"
#include "units/bosses/MetalTorrent.h"
#include "units/bosses/PhantomMystery.h"
#include "units/bosses/SilentLady.h"
#include "units/specials/BoilingWaterData.h"
#include "units/specials/BrambleData.h"
#include "units/specials/DedicationData.h"
#include "units/specials/EmberData.h"
#include "units/specials/EnergyNucleationData.h"
#include "units/specials/MinerData.h"
#include "units/specials/MixData.h"
#include "units/specials/MoleData.h"
#include "units/specials/SageDeadData.h"
#include "units/specials/ScorpionData.h"
#include "units/specials/SmokerData.h"
#include "units/specials/TrackerData.h"
#include "units/specials/ZombieArmorData.h"
#include "units/specials/ZombieHouseflyData.h"
#include "units/specials/ZombieMotherData.h"
#include "units/specials/ZombieMudData.h"
#include "units/specials/ZombieNestData.h"

namespace Gloamrun {
namespace {

// The count is passed on as authored, so -1 for no limit reaches the factory unchanged.
void Equip(Entity unit, const EquipWeapon& weapon)
{
    UnitFactory::EquipWeapon(unit, weapon.DefaultWeaponId, weapon.Pos, weapon.TotalBulletCount);
}

// Adds a copy of the authored component.
template <class Base, class T>
struct Variable : Base {
    T Value{};
    FIELDS(Value)

    void AddComponent(EntityStore& entities, Entity entity) const override { entities.Add(entity, Value); }
};

// The two families share one body but have unrelated bases, so a list of behaviours cannot hold a
// buff, nor the other way round.
template <class T>
using UnitLogicVariable = Variable<UnitLogicVariableBase, T>;
template <class T>
using BuffVariable = Variable<BuffVariableBase, T>;

// The cloud counts as a ranged attack.
struct SmokerLogicVariable : UnitLogicVariable<SmokerData> {
    void AddComponent(EntityStore& entities, Entity entity) const override
    {
        // Add returns a reference to the component on the entity, so the bonus goes there and the
        // authored Value, which later spawns start from, stays as it was. The cast drops
        // fractions: a stat of 7.9 adds 7.
        entities.Add(entity, Value).Atk += static_cast<int>(PlayerStat(StatType::ZombieLongRangeDamage));
    }
};

// What comes out of a mix zombie draws its talents from two lists.
template <class Tag, size_t FewestLogics>
struct MixedLogicVariable : UnitLogicVariable<Tag> {
    static constexpr double EvenChance = 0.5;

    // Both lists must be filled even though a spawn may use just one, since only the draw decides
    // which is needed.
    std::vector<EquipWeapon> WeaponLogicList;
    std::vector<std::shared_ptr<UnitLogicVariableBase>> UnitLogicList;
    FIELDS_AFTER(UnitLogicVariable<Tag>, WeaponLogicList, UnitLogicList)

    void OnLoaded() const
    {
        // Stops bad data at loading, before a draw can meet an empty list. MixIIDataLogicVariable
        // asks for two behaviours because its search for a second, different position would never
        // end with one.
        if (WeaponLogicList.empty() || UnitLogicList.size() < FewestLogics)
            throw DataError(fmt::format("needs a weapon and at least {} of UnitLogicList", FewestLogics));
    }

    // Gives a position, not a behaviour, so that a caller can tell two draws apart.
    int DrawLogic() const { return Utility::Random::GetRandom(static_cast<int>(UnitLogicList.size())); }
    void EquipAnyWeapon(Entity entity) const { Equip(entity, Extension::GetRandom(WeaponLogicList)); }
};

// A behaviour or a weapon.
struct MixIDataLogicVariable : MixedLogicVariable<MixIData, 1> {
    void AddComponent(EntityStore& entities, Entity entity) const override
    {
        entities.Add<MixIData>(entity);
        // Going through the entry's own override matters: a smoker drawn here still gets its
        // damage bonus, and a nested mix makes its own draws.
        if (Utility::Random::Probability(EvenChance))
            UnitLogicList[DrawLogic()]->AddComponent(entities, entity);
        else
            EquipAnyWeapon(entity);
    }
};

// A behaviour, and a weapon or a second behaviour.
struct MixIIDataLogicVariable : MixedLogicVariable<MixIIData, 2> {
    void AddComponent(EntityStore& entities, Entity entity) const override
    {
        entities.Add<MixIIData>(entity);
        const bool getsWeapon = Utility::Random::Probability(EvenChance);
        const int first = DrawLogic();
        UnitLogicList[first]->AddComponent(entities, entity);
        // The return keeps a unit that got a weapon here from drawing a second behaviour as well.
        if (getsWeapon) {
            EquipAnyWeapon(entity);
            return;
        }
        int second = DrawLogic();
        // Draws again until the position differs. With first = 1 in a list of three, draws of 1, 1
        // and 2 settle on 2, while a list of two leaves only the other entry. Positions are
        // compared, not kinds, so a behaviour listed twice can still be added twice.
        while (second == first)
            second = DrawLogic();
        UnitLogicList[second]->AddComponent(entities, entity);
    }
};

using AvoidBulletLogicVariable = UnitLogicVariable<AvoidBulletData>;
using BoilingWaterLogicVariable = UnitLogicVariable<BoilingWaterData>;
using BrambleLogicVariable = UnitLogicVariable<BrambleData>;
using DedicationLogicVariable = UnitLogicVariable<DedicationData>;
using DogTrackerLogicVariable = UnitLogicVariable<DogTrackerData>;
using EmberLogicVariable = UnitLogicVariable<EmberData>;
using EnergyNucleationLogicVariable = UnitLogicVariable<EnergyNucleationData>;
using FemaleSingerLogicVariable = UnitLogicVariable<FemaleSinger>;
using GuitaristLogicVariable = UnitLogicVariable<Guitarist>;
using KnightThugLogicVariable = UnitLogicVariable<KnightThug>;
using MetalTorrentLogicVariable = UnitLogicVariable<MetalTorrent>;
using MinerLogicVariable = UnitLogicVariable<MinerData>;
using MixDataLogicVariable = UnitLogicVariable<MixData>;
using MoleLogicVariable = UnitLogicVariable<MoleData>;
using PhantomMysteryLogicVariable = UnitLogicVariable<PhantomMystery>;
using SageDeadLogicVariable = UnitLogicVariable<SageDeadData>;
using ScorpionLogicVariable = UnitLogicVariable<ScorpionData>;
using SilentLadyLogicVariable = UnitLogicVariable<SilentLady>;
using TrackerLogicVariable = UnitLogicVariable<TrackerData>;
using ZombieArmorLogicVariable = UnitLogicVariable<ZombieArmorData>;
using ZombieHouseflyDataLogicVariable = UnitLogicVariable<ZombieHouseflyData>;
using ZombieMotherLogicVariable = UnitLogicVariable<ZombieMotherData>;
using ZombieMudLogicVariable = UnitLogicVariable<ZombieMudData>;
using ZombieNestLogicVariable = UnitLogicVariable<ZombieNestData>;

using AbsorbDeadBodyBuffVariable = BuffVariable<AbsorbDeadBody>;
using AbsorbZombieBuffVariable = BuffVariable<AbsorbZombie>;
using AdjustAttackIntervalBuffVariable = BuffVariable<AdjustAttackInterval>;
using AntiFlyingBuffVariable = BuffVariable<AntiFlying>;
using AntiOnFireBuffVariable = BuffVariable<AntiOnFire>;
using LockHpBuffVariable = BuffVariable<LockHp>;
using MinePreventionBuffVariable = BuffVariable<MinePrevention>;
using OnFireBuffVariable = BuffVariable<OnFire>;
using PoisonBuffVariable = BuffVariable<Poison>;
using PreventMixBuffVariable = BuffVariable<PreventMix>;
using SOTRestraintBuffVariable = BuffVariable<SOTRestraint>;
using SeriousInjuryBuffVariable = BuffVariable<SeriousInjury>;
using SlowDownBuffVariable = BuffVariable<SlowDown>;
using SprintBuffVariable = BuffVariable<Sprint>;

} // namespace

// Data finds a kind by the name written here, which is that of the alias or struct, so renaming
// one breaks the records that use it. A new behaviour needs both a type above and an entry in this
// list.
REGISTER_TYPES(AvoidBulletLogicVariable, BoilingWaterLogicVariable, BrambleLogicVariable, DedicationLogicVariable,
               DogTrackerLogicVariable, EmberLogicVariable, EnergyNucleationLogicVariable, FemaleSingerLogicVariable,
               GuitaristLogicVariable, KnightThugLogicVariable, MetalTorrentLogicVariable, MinerLogicVariable,
               MixDataLogicVariable, MixIDataLogicVariable, MixIIDataLogicVariable, MoleLogicVariable,
               PhantomMysteryLogicVariable, SageDeadLogicVariable, ScorpionLogicVariable, SilentLadyLogicVariable,
               SmokerLogicVariable, TrackerLogicVariable, ZombieArmorLogicVariable, ZombieHouseflyDataLogicVariable,
               ZombieMotherLogicVariable, ZombieMudLogicVariable, ZombieNestLogicVariable);
// Buffs follow the same rule; weapon hits and unit upgrades both draw on these names.
REGISTER_TYPES(AbsorbDeadBodyBuffVariable, AbsorbZombieBuffVariable, AdjustAttackIntervalBuffVariable,
               AntiFlyingBuffVariable, AntiOnFireBuffVariable, LockHpBuffVariable, MinePreventionBuffVariable,
               OnFireBuffVariable, PoisonBuffVariable, PreventMixBuffVariable, SOTRestraintBuffVariable,
               SeriousInjuryBuffVariable, SlowDownBuffVariable, SprintBuffVariable);

} // namespace Gloamrun
