/*
 * Grows sprouts of flesh into organs and lets the organs fight the player's zombies. GrowSprouts
 * feeds a sprout until BecomeOrgan adds the component of its style, and that component decides
 * which step of Act picks it up. Lumps spread rings of mud and push spawn events, tentacles whip
 * what comes near, and mouths lash out in a line. Mud and wounds are data of their own with their
 * own timers, so they are handled apart from the organ that caused them. Damage is mostly a share
 * of the victim's Hp.OriginalValue, so it weighs alike on weak and strong zombies.
 */
#include "units/bosses/MeatballsUnitSystem.h"

#include "battle/core/DamageComponents.h"
#include "battle/core/RingSearch.h"
#include "engine/entities/Transforms.h"
#include "engine/entities/World.h"
#include "units/bosses/BossMoves.h"
#include "units/bosses/Meatballs.h"
#include "units/frame/Targeting.h"

namespace Gloamrun {
namespace {

using namespace BossMoves;

constexpr float SecondsToGrow = 5;
constexpr float SproutHealInterval = 0.25f;
// Four heals a second make 1200 health a second, which an attacker must beat to kill a sprout
// before it has grown.
constexpr float SproutHeal = 300;

// The first interval is a short half second; GrowLumps then draws the later ones from
// ClodDownRange. HumanId and the entity are left at their defaults.
constexpr OrganLumpData NewLump{.Level = 1, .ClodDownRange = {3, 4}, .ClodDown = 0.5f, .CurrentExpandRadius = 1};
constexpr Vec3 BehindFeet{0, 0, 0.5f};
constexpr float MudInterval = 0.25f;
constexpr float LeastMudShare = 0.15f;
constexpr float MostMudShare = 0.3f;
// Longer than MudInterval, so the slowing is renewed before it lapses while a zombie stays in the
// mud.
constexpr float MudSlowSeconds = 1;
constexpr float MudSlowRatio = 0.25f;

constexpr int TentacleReach = 3;
constexpr float WhipInterval = 0.5f;
constexpr float SecondsToWither = 3;
constexpr float LeastWhipShare = 0.15f;
constexpr float MostWhipShare = 0.25f;
constexpr float WhipPush = 1;
constexpr Vec3 InFront{0, 0, -1};

constexpr float LashInterval = 15;
constexpr int LashLength = 7;
constexpr Vec3 LashSegmentScale{1 / 1.5f + 2, 1 / 1.5f, 1 / 1.5f};
constexpr float LashPush = 3;
constexpr float SecondsToFester = 5;
constexpr float FesterShare = 0.75f;

// Null for all but the player's zombies.
const HPData* ZombieHealth(const World& world, const QuadrantData& entry)
{
    return IsPlayerZombie(entry) ? world.Find<HPData>(entry.Entity) : nullptr;
}

// Lays mud on the cells of one ring round the lump. Only the cell itself is checked and not the
// way to it, so mud also turns up behind walls. Cells that hold mud already are left out, which
// keeps the rings of neighbouring lumps from stacking.
void SpreadMud(World& world, Vec3 lumpPosition, int ring, const MeatMudData& mud)
{
    const Grid<GridNode>& grid = MapSystem::WallGrid;
    const auto isMud = [&world](const QuadrantData& entry) { return world.Has<MeatMudData>(entry.Entity); };
    RingSearch::ForEachOffset(ring, [&](int dx, int dy) {
        const Int2 cell = grid.GetXY(lumpPosition) + Int2{dx, dy};
        if (!grid.GetGridObject(cell).IsWalkable ||
            std::ranges::any_of(EntriesAt(Vec2(lumpPosition) + Vec2(dx, dy)), isMud))
            return;
        const Vec3 corner = grid.GetWorldPosition(cell);
        world.Commands().Spawn(mud, PositionData{corner}, WorldTransform::At(corner));
        ShowParticle(
            world,
            {.Id = Particle::FlamePath, .Position = corner + BehindFeet, .UseCustomLifeTime = true, .LifeTime = -1});
    });
}

// Towards a zombie nearby, or else straight down.
Vec2 AimLash(Entity mouth, Vec2 position)
{
    // The mouth itself is ruled out, both here and in the strike, so that it cannot aim at its own
    // position.
    const QuadrantData* target = FindNearby(position, LashLength, [mouth](const QuadrantData& entry) {
        return IsPlayerZombie(entry) && entry.Entity != mouth;
    });
    return target ? GameUtility::DirectionOf(Vec2(target->Pos) - position) : Vec2{0, -1};
}

// The lash flings and heals, and leaves a wound that festers.
void Lash(World& world, Entity mouth, Vec2 position)
{
    const Vec2 direction = AimLash(mouth, position);
    const auto strike = [&](const QuadrantData& entry) {
        const HPData* health = ZombieHealth(world, entry);
        // A zombie whose wound is still open is passed over, so the wound's timer is not restarted
        // and the heal is not given again.
        if (!health || entry.Entity == mouth || world.Has<NormalMouthDamage>(entry.Entity))
            return;
        world.Commands().Append(entry.Entity, ForceBuffer{LashPush, Vec3(direction, 0)});
        world.Commands().Add<NormalMouthDamage>(entry.Entity);
        // The heal comes now and the price later: a zombie with an original 1000 is given 1000
        // here and takes a hit of 750 when the wound festers.
        world.Commands().Append(entry.Entity, RestoreHpEvent{health->Hp.OriginalValue});
    };
    // Seven points one unit apart: from (0, 0) aimed straight down they run from (0, -1) to (0,
    // -7). The places one to the left and right of each are struck as well.
    for (float segment = 1; segment <= LashLength; ++segment) {
        const Vec2 point = position + direction * segment;
        ShowTurnedParticle(
            world, {.Id = Particle::IdolUltimate, .Position = {point, OverEverything}, .Scale = LashSegmentScale},
            TurnTowards(direction));
        for (const float aside : {-1.0f, 0.0f, 1.0f})
            std::ranges::for_each(EntriesAt(point + Vec2{aside, 0}), strike);
    }
}

// Mouths and wounds are timed separately, so a wound festers even if the mouth is gone by then.
void LashWithMouths(World& world, float deltaTime)
{
    world.Query<OrganMouthData, const PositionData>().ForEach(
        [&](Entity entity, OrganMouthData& mouth, const PositionData& position) {
            if (Elapses(mouth.CurrentWaitTime, LashInterval, deltaTime))
                Lash(world, entity, position.Value);
        });
    world.Query<NormalMouthDamage, const PositionData, const HPData>().ForEachParallel(
        [&](Entity zombie, NormalMouthDamage& wound, const PositionData& position, const HPData& health) {
            wound.CurrentWaitTime += deltaTime;
            if (wound.CurrentWaitTime < SecondsToFester)
                return;
            // The zombie is named as the source of its own hit, so nothing here depends on the
            // mouth still existing.
            Hit(world, zombie, zombie, position.Value, FesterShare * health.Hp.OriginalValue);
            world.Commands().Remove<NormalMouthDamage>(zombie);
        });
}

// Only four styles gain a component of their own; the others are just marked as grown. SproutData
// stays on the entity, and GrowLumps still reads the parent from it.
void BecomeOrgan(CommandBuffer& commands, Entity entity, const SproutData& sprout)
{
    commands.Add<SproutUpgradeSuccess>(entity);
    if (sprout.OrganStyle == OrganStyle::Lump)
        commands.Add(entity, NewLump);
    else if (sprout.OrganStyle == OrganStyle::Eye)
        commands.Add(entity, OrganEyeData{.ParentOrganEntity = sprout.ParentOrganEntity, .Level = 1});
    else if (sprout.OrganStyle == OrganStyle::Mouth)
        commands.Add(entity, OrganMouthData{.ParentOrganEntity = sprout.ParentOrganEntity});
    else if (sprout.OrganStyle == OrganStyle::Tentacle)
        commands.Add(entity, OrganTentacleData{.DeadRadius = TentacleReach});
}

// The tag from BecomeOrgan ends both the healing and the check for death here, so these apply to
// growing sprouts alone. A sprout without health is destroyed before it can heal or grow.
void GrowSprouts(World& world, float deltaTime)
{
    CommandBuffer& commands = world.Commands();
    world.Query<SproutData, const HPData>().None<SproutUpgradeSuccess>().ForEach(
        [&](Entity entity, SproutData& sprout, const HPData& health) {
            if (health.Hp.CurrentValue <= 0)
                return commands.Destroy(entity);
            if (Elapses(sprout.CurrentWaitTime, SproutHealInterval, deltaTime))
                commands.Append(entity, RestoreHpEvent{SproutHeal});
            sprout.CurrentLiveTime += deltaTime;
            if (sprout.CurrentLiveTime >= SecondsToGrow)
                BecomeOrgan(commands, entity, sprout);
        });
}

} // namespace

MeatballsUnitSystem::MeatballsUnitSystem(World& world) : OnSpawnHumanEvents(world)
{
    // Mud and wounds are listed so that the system still runs to clear and finish them when no
    // sprout or organ remains.
    UpdateWhen<>().Any<SproutData, MeatMudData, NormalMouthDamage>();
}

void MeatballsUnitSystem::Act(World& world, float deltaTime)
{
    GrowLumps(world, deltaTime);
    HurtInMud(world, deltaTime);
    WhipWithTentacles(world, deltaTime);
    LashWithMouths(world, deltaTime);
    // Last in line, so a sprout that grows up in this frame first acts as an organ in a later one.
    GrowSprouts(world, deltaTime);
}

// When its interval runs out, a lump draws the next one and moves its mud outwards. At level 1 it
// also asks for a unit and lays one ring: ring 1 the first time, ring 2 the next. A level of 2
// would lay rings 1 and 2 together and ask for no unit.
void MeatballsUnitSystem::GrowLumps(World& world, float deltaTime)
{
    world.Query<OrganLumpData, const SproutData, const PositionData>().ForEach(
        [&](Entity entity, OrganLumpData& lump, const SproutData& sprout, const PositionData& position) {
            if (!Elapses(lump.CurrentWaitTime, lump.ClodDown, deltaTime))
                return;
            lump.ClodDown = OwnRandom().NextFloat(lump.ClodDownRange.x, lump.ClodDownRange.y);
            if (lump.Level == 1)
                OnSpawnHumanEvents.Push({.SpawnId = lump.HumanId, .SpawnTranslation = position.Value});
            for (int step = 0; step < lump.Level; ++step)
                SpreadMud(world, position.Value, lump.CurrentExpandRadius++, {entity, sprout.ParentOrganEntity});
        });
}

// An old lump's mud covers the map, so this loop is worth its threads.
void MeatballsUnitSystem::HurtInMud(World& world, float deltaTime) const
{
    world.Query<MeatMudData, const PositionData>().ForEachParallel(
        [&](QueryRow row, MeatMudData& mud, const PositionData& position) {
            // Mud goes when its lump does. Each patch checks this for itself, so the lump keeps no
            // list of its mud.
            if (!world.Has<OrganLumpData>(mud.ParentOrganEntity))
                return world.Commands().Destroy(row);
            if (!Elapses(mud.CurrentWaitTime, MudInterval, deltaTime))
                return;
            // Each row has its own generator, because the threads must not share the system's.
            JobRandom random = RandomFor(row.Index);
            for (const QuadrantData& entry : EntriesAt(position.Value)) {
                if (const HPData* health = ZombieHealth(world, entry)) {
                    // A zombie with an original 1000 takes a hit of 150 to 300, four times a
                    // second.
                    const float share = random.NextFloat(LeastMudShare, MostMudShare);
                    Hit(world, entry.Entity, row, position.Value, share * health->Hp.OriginalValue);
                    Slow(world, entry.Entity, row, MudSlowRatio, MudSlowSeconds);
                }
            }
        });
}

void MeatballsUnitSystem::WhipWithTentacles(World& world, float deltaTime)
{
    const auto whip = [&](Entity tentacle, Vec2 root, const QuadrantData& entry) {
        const HPData* health = ZombieHealth(world, entry);
        if (!health)
            return;
        const float share = OwnRandom().NextFloat(LeastWhipShare, MostWhipShare);
        const Vec2 away = GameUtility::DirectionOf(Vec2(entry.Pos) - root);
        Hit(world, entry.Entity, tentacle, entry.Pos, share * health->Hp.OriginalValue);
        ShowParticle(world, {.Id = Particle::BrambleAtk, .Position = InFront, .Parent = entry.Entity});
        world.Commands().Append(entry.Entity, ForceBuffer{WhipPush, Vec3(away, 0)});
    };
    world.Query<OrganTentacleData, const PositionData>().ForEach(
        [&](Entity entity, OrganTentacleData& tentacle, const PositionData& position) {
            tentacle.CurrentWaitDeadTime += deltaTime;
            if (tentacle.CurrentWaitDeadTime >= SecondsToWither)
                return world.Commands().Destroy(entity);

            // Asked once, before the search, so that a due whip reaches everything in range.
            // Inside the loop the timer would advance with each entry found.
            const bool isDue = Elapses(tentacle.CurrentWaitAtkTime, WhipInterval, deltaTime);
            RingSearch::ForEachEntry(position.Value, tentacle.DeadRadius, [&](const QuadrantData& entry) {
                // Any entry in reach puts off the withering, though whip strikes the player's
                // zombies alone. With nothing in reach for 3 seconds the tentacle is destroyed.
                tentacle.CurrentWaitDeadTime = 0;
                if (isDue)
                    whip(entity, position.Value, entry);
            });
        });
}

} // namespace Gloamrun
