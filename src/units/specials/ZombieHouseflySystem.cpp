/*
 * Runs the life of flies from breeding to their last bite. A carried fly is listed in its zombie's
 * `HouseFlyBuffer` and has no target; release takes it off the list and gives it one, after which
 * `MoveFlies` alone handles it. `CarryAndRelease` advances the timer that `Breed` reads, so
 * breeding depends on both. The loops run in parallel, so creating flies and setting their targets
 * is deferred through the command buffer.
 */
#include "units/specials/ZombieHouseflySystem.h"

#include "units/frame/Geometry.h"
#include "units/frame/Targeting.h"
#include "units/specials/ZombieHouseflyData.h"

namespace Gloamrun {
namespace {

using namespace Abilities;

using Flies = Buffer<HouseFlyBuffer>;

constexpr float BreedInterval = 5;
constexpr float SprintWithoutFlies = 0.75f;
constexpr float SprintPerFly = 0.25f;
constexpr float ReleaseChancePerFrame = 0.25f;
constexpr float FlySpeed = 1;
constexpr float BiteInterval = 0.5f;
constexpr int BitesPerFly = 6;

void Prepare(World& world)
{
    OnFirstSight<ZombieHouseflyDataState>(world, world.Query<>().All<ZombieHouseflyData>(), [&world](Entity zombie) {
        world.Commands().Add<Flies, Buffer<PendingAttackList>>(zombie);
        // `CarryAndRelease` asks for a `Sprint`, so a zombie without one would neither gain speed
        // nor advance its timers.
        world.Commands().Add(zombie, Sprint{.Creator = zombie, .Time = EndlessBuffTime});
    });
    // A timed sprint from elsewhere takes the place of its own, and leaves none when it ends.
    world.Query<>().All<ZombieHouseflyDataState>().None<Sprint, Dead>().ForEach(
        [&world](Entity zombie) { world.Commands().Add(zombie, Sprint{.Creator = zombie, .Time = EndlessBuffTime}); });
}

bool MayRelease(const ZombieHouseflyData& zombie)
{
    // The distance is never reset by a release, so it holds back only the first fly. After that,
    // the limit on releases and the chance per update decide.
    return zombie.AlreadyReleaseCount < zombie.ReleaseCount &&
           zombie.AlreadyMoveDistance > zombie.MoveDistanceBeforeRelease;
}

// Only in the cells along the edge of the range, not inside it.
void ListEnemiesOnBorder(Buffer<PendingAttackList>& enemies, Vec2 center, Int2 range, int teamId)
{
    // Whole-number division: a range of 5 by 3 gives halves of 2 and 1, so 15 cells are walked and
    // the 12 on the edge are searched. A range of 4 covers as many cells as 5. If either half is
    // 0, every cell counts as edge.
    const Int2 half = range / 2;
    const int centerKey = QuadrantSystem::GetStandardPosHashMapKey(center);
    for (int dx = -half.x; dx <= half.x; ++dx) {
        for (int dy = -half.y; dy <= half.y; ++dy) {
            if (std::abs(dx) < half.x && std::abs(dy) < half.y)
                continue;
            const int key = QuadrantSystem::GetNeighborStandardHashMapKey(centerKey, dx, dy);
            for (const QuadrantData& entry : QuadrantSystem::EntityNativeMultiHashMap.At(key)) {
                if (GameUtility::IsAgainst(teamId, entry.TeamId))
                    enemies.push_back({entry.Entity});
            }
        }
    }
}

void ReleaseOldest(World& world, Flies& flies, Entity enemy)
{
    // The fly is captured by value, because its entry is erased right below. It may be gone by the
    // time this runs, hence the check.
    world.Commands().Defer([fly = flies.front().FlyEntity, enemy](World& world) {
        if (auto* data = world.Find<HouseFly>(fly))
            data->Target = enemy;
    });
    flies.erase(flies.begin());
}

void Breed(World& world)
{
    world.Query<ZombieHouseflyData, const Flies, const AttackData, const PositionData>().ForEachParallel(
        [&](Entity unit, ZombieHouseflyData& zombie, const Flies& flies, const AttackData& attack,
            const PositionData& position) {
            if (zombie.NextCreateFlyTime <= BreedInterval)
                return;
            // Reset even when there is no room, so a zombie that then releases a fly may wait up
            // to a whole interval for the next one.
            zombie.NextCreateFlyTime = 0;
            if (std::ssize(flies) >= zombie.CarryCount)
                return;
            // `Target` stays null, which marks the fly as carried. Its bite timer starts full, so
            // that it bites as soon as it is released. The critical damage is fixed here, and
            // later changes to the zombie's attack do not reach this fly.
            const HouseFly fly{.Creator = unit,
                               .NextAtkTime = BiteInterval,
                               .AtkRange = zombie.AtkRange,
                               .CritProbability = zombie.CritProbability,
                               .CritAtk = zombie.AtkRatio * attack.Atk(),
                               .AttackCount = BitesPerFly};
            // The buffer entry needs the new fly's entity, so creating and listing it happen
            // together in the deferred step.
            world.Commands().Defer([fly, position](World& world) {
                world.Append(fly.Creator,
                             HouseFlyBuffer{CreateEffect(world, position.Value, {.Id = Particle::IdolMike}, fly)});
            });
        });
}

Vec3 OrbitOffset(float angle)
{
    // A circle of radius 1 around a point 0.5 above the host. The angle is the fly's age in
    // seconds, so a lap takes about 6.3 seconds. The depth swings slightly with the height.
    return {std::cos(angle), std::sin(angle) + 0.5f, 0.01f * std::sin(angle) + 0.5f};
}

// It needs no contact, and only the last bite can be critical.
void Bite(World& world, HouseFly& fly, JobRandom random)
{
    float damage = random.NextFloat(fly.AtkRange.x, fly.AtkRange.y);
    // Counts the bite down first: of six bites, five are ordinary and the sixth may be critical.
    // At 0 bites left, `MoveFlies` destroys the fly on its next visit.
    if (--fly.AttackCount == 0 && random.NextFloat() < fly.CritProbability)
        damage = fly.CritAtk;
    world.Commands().Append(fly.Target, DamageEvent{.Damage = damage});
}

} // namespace

ZombieHouseflySystem::ZombieHouseflySystem()
{
    UpdateWhen<ZombieHouseflyData>();
    UpdateWhen<HouseFly>();
}

void ZombieHouseflySystem::Act(World& world, float deltaTime)
{
    Prepare(world);
    CarryAndRelease(world, deltaTime);
    Breed(world);
    MoveFlies(world, deltaTime);
}

void ZombieHouseflySystem::CarryAndRelease(World& world, float deltaTime)
{
    world
        .Query<ZombieHouseflyData, Flies, Buffer<PendingAttackList>, Sprint, const SpeedData, const TeamId,
               const PositionData>()
        .ForEachParallel([&](QueryRow unit, ZombieHouseflyData& zombie, Flies& flies,
                             Buffer<PendingAttackList>& enemies, Sprint& sprint, const SpeedData& speed,
                             const TeamId& team, const PositionData& position) {
            zombie.NextCreateFlyTime += deltaTime;
            zombie.AlreadyMoveDistance += PlanarDistance(speed.LastTranslation, speed.Last2Translation);
            // Set anew at each update, so it follows the number of flies: 0.75 with none, 1 with
            // one, 1.75 with four.
            sprint.FixValue.Ratio = SprintWithoutFlies + SprintPerFly * flies.size();

            JobRandom random = RandomFor(unit.Index);
            if (flies.empty() || !MayRelease(zombie) || random.NextFloat() >= ReleaseChancePerFrame)
                return;
            ListEnemiesOnBorder(enemies, position.Value, zombie.Range, team.Value);
            if (enemies.empty())
                return;
            // The search only supplies candidates, and one is drawn at random, near or far.
            ReleaseOldest(world, flies, enemies[random.NextInt(enemies.size())].Enemy);
            ++zombie.AlreadyReleaseCount;
            // The buffer stays on the zombie, so entries left here would mix old enemies into the
            // next search.
            enemies.clear();
        });
}

void ZombieHouseflySystem::MoveFlies(World& world, float deltaTime)
{
    world.Query<HouseFly, PositionData>().ForEachParallel([&](QueryRow row, HouseFly& fly, PositionData& position) {
        // A released fly circles its target and a carried one its zombie. It ends when that host
        // has no position, when its zombie is gone, or when its bites are used up. It never looks
        // for another target.
        const std::optional<Vec3> host = PositionOf(world, fly.Target ? fly.Target : fly.Creator);
        if (!host || !world.Has<PositionData>(fly.Creator) || fly.AttackCount <= 0)
            return world.Commands().Destroy(row);

        const Vec3 orbit = *host + OrbitOffset(fly.AliveTime);
        fly.AliveTime += deltaTime;
        if (!fly.Target) {
            position.Value = orbit;
            return;
        }
        // A released fly chases its orbit point at a steady speed instead of being placed on it,
        // so it needs time to reach the enemy.
        position.Value += DirectionBetween(position.Value, orbit) * FlySpeed * deltaTime;
        // Only a timer past the interval bites, not one that has just reached it.
        fly.NextAtkTime += deltaTime;
        if (fly.NextAtkTime <= BiteInterval)
            return;
        fly.NextAtkTime = 0;
        Bite(world, fly, RandomFor(row.Index));
    });
}

} // namespace Gloamrun
