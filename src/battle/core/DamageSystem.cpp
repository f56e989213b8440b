/*
 * Applies a frame's queued heals and damage events to everything that has health. Hits wait in a
 * buffer on the victim, and each step reads or shortens that buffer, so the order in `Update`
 * decides what a hit still does. The parallel jobs change components in place, but record added or
 * removed components in the command buffer. Effects outside the entity world, such as opening a
 * building or spawning blood, are pushed as events whose `Action` runs later on the main thread.
 */
#include "battle/core/DamageSystem.h"

#include "battle/ai/Actions.h"
#include "battle/combat/WeaponComponents.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/DamageAbsorption.h"
#include "battle/core/DeathComponents.h"
#include "battle/core/PlayerStat.h"
#include "battle/core/QuadrantSystem.h"
#include "battle/core/TimeSystem.h"
#include "engine/entities/Transforms.h"
#include "player/UserData.h"
#include "render/audio/AudioTags.h"
#include "render/blood/ProxyParticleSystem.h"
#include "render/sprites/SpriteComponents.h"
#include "render/sprites/SpriteSheetAnimationSystem.h"
#include "units/bosses/Meatballs.h"
#include "units/bosses/SilentLadyScene.h"

namespace Gloamrun {
namespace {

constexpr float SecondsUntilOutOfBattle = 5;
constexpr float HitFlash = 0.8f;
constexpr Shake HitShake{.Time = 0.2f, .Value = 1};
constexpr PlayAnim DoorWobble{.AnimationIndex = 1, .PlaySpeed = 1};
constexpr float StabilityOfLostOrgan = -25;

void TrackOutOfBattle(World& world)
{
    const float deltaTime = TimeSystem::DeltaTime();
    // The stat is read once here, so every zombie that comes to rest in this frame gets the same
    // rate.
    const RestoreHpData regeneration{PlayerStat(StatType::RestoreHealthAfterOutBattle)};
    world.Query<OutOfBattleData, const Buffer<DamageEvent>>().All<ZombieData>().None<Dead>().ForEachParallel(
        [&](Entity zombie, OutOfBattleData& rest, const Buffer<DamageEvent>& hits) {
            const auto* action = world.Find<AttackAction>(zombie);
            // A zombie that is only walking towards its target still counts as resting. Being hit
            // or striking sets the time back to zero.
            const bool isFighting = !hits.empty() || (action && action->AttackStatus == AttackStatus::AttackTarget);
            rest.Time = isFighting ? 0 : rest.Time + deltaTime;
            // Components are touched only when the state flips. At 4.99 seconds and a step of 0.02
            // the time becomes 5.01, so regeneration is added once and then left alone until the
            // next fight.
            if (rest.IsOut == (rest.Time > SecondsUntilOutOfBattle))
                return;
            rest.IsOut = !rest.IsOut;
            if (rest.IsOut)
                world.Commands().Add(zombie, regeneration);
            else
                world.Commands().Remove<RestoreHpData>(zombie);
        },
        LightWorkBatch);
}

// Health above the maximum, which auras give, is cut back only by an actual heal.
void Heal(World& world)
{
    const float deltaTime = TimeSystem::DeltaTime();
    world.Query<HPData, const RestoreHpData>().None<Dead>().ForEachParallel(
        [&](HPData& health, const RestoreHpData& regeneration) {
            Value& hp = health.Hp;
            hp.CurrentValue = std::min(hp.CurrentValue + regeneration.RestoreValue * deltaTime, hp.OriginalValue);
        },
        LightWorkBatch);
    world.Query<HPData, Buffer<RestoreHpEvent>>().None<Dead>().ForEachParallel(
        [&](HPData& health, Buffer<RestoreHpEvent>& heals) {
            // Without this return, a unit with no heals would lose health that an aura raised
            // above the maximum.
            if (heals.empty())
                return;
            Value& hp = health.Hp;
            for (const RestoreHpEvent& event : heals)
                hp.CurrentValue += event.Value;
            // The cap comes after the sum. At 90 of 100, heals of 5 and 30 give 125, which is cut
            // to 100.
            hp.CurrentValue = std::min(hp.CurrentValue, hp.OriginalValue);
            heals.clear();
        },
        LightWorkBatch);
}

Vec3 DirectionInSpace(Vec3 vector)
{
    const float lengthSquared = glm::dot(vector, vector);
    // An attacker on the very same spot gives a zero direction, where a plain division would give
    // NaN and spoil the victim's movement.
    return lengthSquared > std::numeric_limits<float>::min() ? vector / std::sqrt(lengthSquared) : Vec3{};
}

// Even a hit that goes on to miss or to be absorbed does both.
void FlashAndPush(World& world)
{
    world.Query<const Buffer<DamageEvent>>().None<Dead>().ForEachParallel(
        [&world](Entity entity, const Buffer<DamageEvent>& hits) {
            if (hits.empty())
                return;
            if (auto* color = world.Find<SpriteColor>(entity))
                color->WhiteProgress = HitFlash;

            auto* pushes = world.Find<Buffer<ForceBuffer>>(entity);
            const auto* position = world.Find<PositionData>(entity);
            if (!pushes || !position)
                return;
            // Each hit pushes away from its own attacker, so hits from opposite sides can cancel
            // out.
            for (const DamageEvent& hit : hits)
                pushes->push_back({hit.RepulseForce, DirectionInSpace(position->Value - hit.AttackerPos)});
            world.Commands().Add(entity, HitShake);
        },
        LightWorkBatch);
}

enum class Wear { None, Damaged, Broken };

// A thing has no defence and cannot be missed.
Wear WearDown(HPData& health, Buffer<DamageEvent>& hits)
{
    // Something already at zero reports no wear, so `Broken` is returned only in the frame in
    // which health runs out. Callers rely on this to drop a weapon or open a building once.
    if (hits.empty() || health.Hp.CurrentValue <= 0)
        return Wear::None;
    for (const DamageEvent& hit : hits)
        health.Hp.CurrentValue -= hit.Damage;
    hits.clear();
    return health.Hp.CurrentValue > 0 ? Wear::Damaged : Wear::Broken;
}

void HurtWeaponsAndProps(World& world)
{
    CommandBuffer& commands = world.Commands();
    world.Query<HPData, Buffer<DamageEvent>, const WeaponData>().None<Dead>().ForEachParallel(
        [&](Entity entity, HPData& health, Buffer<DamageEvent>& hits, const WeaponData& weapon) {
            if (WearDown(health, hits) == Wear::Broken) {
                // The holder is told to let go of the weapon, and the weapon itself is marked
                // dead, not tagged for destruction as props are.
                commands.Add<DropWeapon>(weapon.Parent);
                commands.Add<Dead>(entity);
            }
        });
    // Doors, units and weapons are left out because each has its own step with other consequences.
    world.Query<HPData, Buffer<DamageEvent>>().None<DoorData, UnitData, WeaponData, Dead, DestroyTag>().ForEachParallel(
        [&](Entity prop, HPData& health, Buffer<DamageEvent>& hits) {
            if (WearDown(health, hits) == Wear::Broken)
                commands.Add<DestroyTag>(prop);
        },
        LightWorkBatch);
}

void ReportLostBossParts(World& world)
{
    CommandBuffer& commands = world.Commands();
    world.Query<const LadyExistenceNodeTag>().All<DestroyTag>().ForEach(
        [&](Entity entity, const LadyExistenceNodeTag& node) {
            commands.Append(node.ParentEntity, ReduceSilentStatueDurable{node.ReduceDurable});
            // Removing the tag keeps a node from being reported again should the entity be met
            // once more.
            commands.Remove<LadyExistenceNodeTag>(entity);
        });
    world.Query<const OrganLumpData>().All<DestroyTag>().ForEach([&](const OrganLumpData& organ) {
        // Only lumps of level 1 lower the stability of the body they belong to, by 25 each.
        if (organ.Level == 1)
            commands.Append(organ.MeatballsEntity, BodyStabilityEvent{StabilityOfLostOrgan});
    });
}

void ReleaseCells(const World& world, Entity door)
{
    if (const auto* cells = world.Find<Buffer<ReleasePosBuffer>>(door)) {
        for (const ReleasePosBuffer& cell : *cells)
            QuadrantSystem::UnlockGrid(cell.Pos.x, cell.Pos.y);
    }
}

bool HasDoor(const World& world, Entity building, Entity door)
{
    const auto* doors = world.Find<Buffer<DoorDataBuffer>>(building);
    return doors && std::ranges::count(*doors, door, &DoorDataBuffer::Entity) > 0;
}

} // namespace

// Resting and flashing look at the raw hits, so they must come before `AbsorbDamage`, which
// removes some. The three hurting steps come after it and empty the buffers that they handle.
void DamageSystem::Update(World& world)
{
    TrackOutOfBattle(world);
    Heal(world);
    FlashAndPush(world);
    AbsorbDamage(world);
    HurtUnits(world);
    HurtDoors(world);
    HurtWeaponsAndProps(world);
    ReportLostBossParts(world);
}

void DamageSystem::ReleaseMemory()
{
    m_CallsForHelp.ReleaseMemory();
    CallForHelpMultiHashMap = {};
}

void DamageSystem::HurtDoors(World& world)
{
    // The writer is fetched before the query starts, and the jobs then share it.
    PlayAnimWriter& animations = world.System<SpriteSheetAnimationSystem>().GetParallelWriter(*this);
    world.Query<HPData, Buffer<DamageEvent>, const DoorData>().None<Dead>().ForEachParallel(
        [&](Entity entity, HPData& health, Buffer<DamageEvent>& hits, const DoorData& door) {
            const Wear wear = WearDown(health, hits);
            if (wear == Wear::Damaged) {
                animations.TryAdd(entity, DoorWobble);
            } else if (wear == Wear::Broken) {
                world.Commands().Add<DestroyTag, OnBreakDoor>(entity);
                // Unlocking cells and resetting the map touch state shared outside the entities,
                // which parallel jobs must not do, so the job only records which door fell.
                OnOpenBuildingEvents.Push({.Building = door.BelongBuilding, .Door = entity});
            }
        });
}

void DamageSystem::OnOpenBuildingEvent::Action() const
{
    World& world = BattleWorld();
    // A barrier without a building just frees its cells. Otherwise the building must still list
    // this door, or neither its cells nor the building are touched.
    if (!Building) {
        ReleaseCells(world, Door);
    } else if (HasDoor(world, Building, Door)) {
        ReleaseCells(world, Door);
        world.Get<BuildingData>(Building).IsOpen = true;
        // The building is marked open first, so that the reset already finds it open.
        world.System<QuadrantSystem>().ResetMapBuilding();
    }
    // This counts each event, whether or not the building still listed the door.
    if (UserData::HasInstance())
        UserData::Instance().AnalyzeData.EventKey("DestroyDoor", 1);
}

void DamageSystem::SpawnBlood::Action() const
{
    BattleWorld().System<ProxyParticleSystem>().Spawn(WorldPos.x, WorldPos.y, Count);
}

} // namespace Gloamrun
