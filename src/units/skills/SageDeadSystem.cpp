/*
 * Ends sages that have no weapon linked, and flies ghosts that poison a human.
 * `FindEntityAddSkillEffect` creates a ghost with its victim already chosen. `ShowGhosts` gives it
 * a picture and the `GhostTrack` that `FlyGhosts` requires, and from then on it follows the victim
 * until both are in the same cell. `Haunt` then replaces the ghost with a `Poison` on the victim.
 */
#include "units/skills/SageDeadSystem.h"

#include "battle/combat/WeaponComponents.h"
#include "battle/core/MapSystem.h"
#include "units/frame/Targeting.h"
#include "units/specials/SageDeadData.h"

namespace Gloamrun {
namespace {

using namespace Abilities;

constexpr int GhostSpeed = 3;
constexpr Vec3 GhostScale{1.5f, 1.5f, 1.5f};
constexpr float PoisonInterval = 0.5f;
constexpr Vec3 PoisonOffset{0, 0, -0.01f};

void KillDisarmedSages(World& world)
{
    world.Query<HPData, UnitData>().All<SageDeadData>().None<Dead, LinkWeaponData>().ForEach(
        [&](Entity sage, HPData& health, UnitData& data) { Perish(world, sage, health, data); });
}

void ShowGhosts(World& world)
{
    // `GhostTrack` also records that the picture has been made, so a ghost gets only one.
    world.Query<>().All<GhostData, PositionData>().None<GhostTrack>().ForEach([&](Entity ghost) {
        ShowParticle(world, {.Id = Particle::Ghost, .Scale = GhostScale, .Parent = ghost});
        world.Commands().Add<GhostTrack>(ghost);
    });
}

// A ghost off the map counts as being in the nearest border cell: with a width of 20, column 23
// becomes 19 and -2 becomes 0. The inner maximum keeps the bounds in order for an empty grid, as
// `std::clamp` requires.
Int2 ClampedCell(Vec2 position)
{
    const auto& grid = MapSystem::PathFindingGrid;
    const Int2 cell = grid.GetXY(position);
    return {std::clamp(cell.x, 0, std::max(0, grid.Width - 1)), std::clamp(cell.y, 0, std::max(0, grid.Height - 1))};
}

void Haunt(World& world, Entity ghost, const GhostData& soul, Entity victim)
{
    world.Commands().Destroy(ghost);
    // The share is taken of the original value, not of the health that is left: 0.1 of 200 gives
    // an `Atk` of 20, however hurt the victim is.
    const float health = world.Get<HPData>(victim).Hp.OriginalValue;
    world.Commands().Add(
        victim, Poison{.Time = soul.ContinueTime, .Interval = PoisonInterval, .Atk = soul.HpProportion * health});
    ShowParticle(world, {.Id = Particle::EntanglEnemySoul,
                         .Position = PoisonOffset,
                         .Parent = victim,
                         .UseCustomLifeTime = true,
                         .LifeTime = soul.ContinueTime});
}

void FlyGhosts(World& world, float deltaTime)
{
    world.Query<const GhostData, PositionData>().All<GhostTrack>().ForEach(
        [&](Entity ghost, const GhostData& soul, PositionData& position) {
            const Entity victim = soul.AtkTarget;
            const WorldTransform* target = world.Find<WorldTransform>(victim);
            // The ghost goes when its victim does and seeks no other. The check for `HPData`
            // matters to `Haunt`, which reads it without asking.
            if (!target || world.Has<Dead>(victim) || !world.Has<HPData>(victim)) {
                world.Commands().Destroy(ghost);
                return;
            }
            const Vec2 goal = target->Position();
            if (MapSystem::PathFindingGrid.GetXY(goal) == ClampedCell(position.Value))
                Haunt(world, ghost, soul, victim);
            const Vec2 way = goal - Vec2(position.Value);
            const float length = glm::length(way);
            // Guards the division when the ghost is right on the goal. Otherwise it moves by speed
            // times time, 0.3 in a tenth of a second at speed 3, and keeps its depth.
            if (length * length > std::numeric_limits<float>::min())
                position.Value += Vec3(way / length * (deltaTime * static_cast<float>(soul.Speed)), 0);
        });
}

} // namespace

SageDeadSystem::SageDeadSystem()
{
    // Ghosts come from the player's skill and need no sage on the map, so each kind has its own
    // condition.
    UpdateWhen<SageDeadData>();
    UpdateWhen<GhostData>();
}

void SageDeadSystem::FindEntityAddSkillEffect(World& world, Vec3 position, const ResentSoulData& soul)
{
    std::vector<Entity> humans;
    world.Query<const TeamId>().All<UnitData, AttackData, HPData>().None<Dead>().ForEach(
        [&](Entity unit, const TeamId& team) {
            if (team.Value == Constant::HumanTeamId)
                humans.push_back(unit);
        });
    // Every living human on the map is equally a candidate, however far from `position`. With
    // none, the ghost is still created, with an empty target.
    const Entity target = humans.empty() ? Entity{} : humans[OwnRandom().NextInt(static_cast<int>(humans.size()))];
    world.Create(PositionData{position}, WorldTransform::At(position),
                 GhostData{.AtkTarget = target,
                           .Speed = GhostSpeed,
                           .HpProportion = soul.HpProportion,
                           .ContinueTime = soul.ContinueTime});
}

void SageDeadSystem::Act(World& world, float deltaTime)
{
    KillDisarmedSages(world);
    ShowGhosts(world);
    FlyGhosts(world, deltaTime);
}

} // namespace Gloamrun
