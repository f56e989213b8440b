/*
 * Holds small building blocks for boss moves: reading health and map cells, dealing damage or
 * death, spawning and turning particles, and starting or ending a ramming run. The functions keep
 * no state of their own. Most of them queue their changes in the world's command buffer, so a
 * component added here is not yet found by a lookup in the same frame.
 */
#include "units/bosses/BossMoves.h"

#include "battle/ai/Actions.h"
#include "battle/ai/Evaluators.h"
#include "battle/core/DamageComponents.h"
#include "battle/core/DeathComponents.h"
#include "battle/core/GameUtility.h"
#include "battle/core/QuadrantSystem.h"
#include "battle/movement/MoveComponents.h"
#include "battle/movement/VehicleComponents.h"
#include "engine/core/Euler.h"
#include "engine/entities/Transforms.h"
#include "engine/entities/World.h"
#include "render/particles/SpriteSheetParticleSystem.h"

namespace Gloamrun::BossMoves {
namespace {

constexpr ColliderData RammingBox{.Offset = {0, 0.5f}, .Size = {2, 1}};
constexpr float OrderScore = 1.5f;
constexpr float FastestSidewaysThrow = 5;
constexpr float LandingScatter = 3;

} // namespace

float HealthShare(const HPData& health)
{
    // 35 of 100 gives 0.35. The share can exceed 1 when a boss has been healed beyond its original
    // health.
    return health.Hp.CurrentValue / health.Hp.OriginalValue;
}

bool IsPlayerZombie(const QuadrantData& entry)
{
    return entry.TeamId == Constant::PlayerZombieTeamId;
}

std::span<const QuadrantData> EntriesAt(Vec2 point)
{
    return QuadrantSystem::EntityNativeMultiHashMap.At(QuadrantSystem::GetStandardPosHashMapKey(point));
}

void Hit(World& world, Entity target, Entity attacker, Vec3 attackerPosition, float damage)
{
    world.Commands().Append(target,
                            DamageEvent{.Attacker = attacker, .AttackerPos = attackerPosition, .Damage = damage});
}

void StrikeDead(World& world, Entity unit)
{
    // Callers may strike the same unit frame after frame; this keeps the death animation from
    // being started again.
    if (world.Has<Dead>(unit))
        return;
    world.Commands().Add<Dead>(unit);
    if (auto* data = world.Find<UnitData>(unit))
        data->SwitchAnim(UnitAnimType::Dead);
}

void DressNewEntity(World& world, Entity parent, SpriteSheetParticleValue id, float scale)
{
    SpriteSheetParticleSystem::SpawnParticle(world.Commands(), {.Id = id, .Scale = Vec3(scale), .Parent = parent});
}

void ShowTurnedParticle(World& world, const CreateParticleEvent& request, float radians)
{
    SpawnParticleWith(world, request, RotationData::FromRadians(radians));
}

float TurnTowards(Vec2 direction)
{
    // The height of the direction gives only the size of the turn, so the sign must come from x:
    // straight left is a positive quarter turn, straight right a negative one.
    const float angle = AngleFromUp(GameUtility::DirectionOf(direction).y);
    return direction.x < 0 ? angle : -angle;
}

Entity ThrowParticle(World& world, SpriteSheetParticleValue id, Vec3 from, Vec2 upwardSpeeds, JobRandom& random)
{
    const float sideways = random.NextFloat(-FastestSidewaysThrow, FastestSidewaysThrow);
    const float upward = random.NextFloat(upwardSpeeds.x, upwardSpeeds.y);
    // Thrown from a height of 4, the particle lands somewhere between 1 and 7.
    const float ground = random.NextFloat(from.y - LandingScatter, from.y + LandingScatter);

    const Entity thrown = SpriteSheetParticleSystem::CreateParticle(world.Commands(), {.Id = id, .Position = from});
    world.Commands().Add(thrown, Parabolic{{sideways, upward, 0}});
    world.Commands().Add(thrown, GroundY{ground});
    return thrown;
}

void StartRamming(World& world, Entity rammer, const Sprint& sprint)
{
    world.Commands().Add(rammer, sprint);
    world.Commands().Add<VehicleData>(rammer);
    world.Commands().Add(rammer, RammingBox);
}

void StopRamming(World& world, Entity rammer)
{
    // Must name the same components that StartRamming adds, or the unit would keep part of its
    // ramming state.
    world.Commands().Remove<Sprint, VehicleData, ColliderData>(rammer);
}

void OrderToRun(World& world, Entity boss, Vec3 destination)
{
    // The score is changed at once, while the destination joins with the queued commands.
    world.Get<ObeyEvaluate>(boss).Score = OrderScore;
    world.Commands().Add(boss, ActionTrend{.Value = destination, .Time = -1});
}

} // namespace Gloamrun::BossMoves
