/*
 * Turns what a unit can see, hear or smell into scores for attacking, being alert and following a
 * behaviour chain. Humans look for enemies round the nearest call for help or, at intervals, round
 * themselves. Zombies search outward ring by ring. The searches fill a `FindTargetDataStruct` that
 * grows better from quadrant to quadrant, and `Aim` copies the result into the unit's
 * `AttackEvaluate`. Alert scores are derived from human attack scores, so the attack pass has to
 * come first.
 */
#include "battle/ai/EvaluateSystem.h"

#include "battle/ai/Evaluators.h"
#include "battle/ai/TargetSearch.h"
#include "battle/core/CallForHelp.h"
#include "battle/core/DeathComponents.h"
#include "battle/core/RingSearch.h"
#include "engine/entities/Transforms.h"
#include "engine/entities/World.h"

namespace Gloamrun {
namespace {

constexpr float AnsweredCallScore = 0.6f;
constexpr float OffensiveGainedPerCall = 2;
constexpr int FramesBetweenLooks = 30;
constexpr float HumanSightRange = 8;
// The own quadrant comes first, then the four sides, then the corners. As all nine are searched,
// the order decides only between enemies at equal distance.
constexpr Int2 LookOrder[] = {{0, 0}, {0, 1}, {0, -1}, {-1, 0}, {1, 0}, {1, 1}, {-1, -1}, {-1, 1}, {1, -1}};

// A human who wants to attack less than this is only alert.
constexpr float LeastScoreToAttack = 0.3f;
constexpr float AlertBonus = 0.05f;

constexpr int FarthestZombieRing = 9;
constexpr float LeastZombieScore = 0.15f;
// Divides the square root of the distance, so the falloff reaches zero at a distance of 25.
constexpr float ZombieScoreFalloff = 5;

constexpr float BehaviorScore = 0.3f;

constexpr int SearchersPerBatch = 64;

// Calls `visit(key)` for the quadrants of one ring round a quadrant, for as long as `RingSearch` would go on.
template <class Visitor>
bool ForEachQuadrant(int centerKey, int ring, const Visitor& visit)
{
    return RingSearch::ForEachOffset(
        ring, [&](int dx, int dy) { return visit(QuadrantSystem::GetNeighborQuadrantHashMapKey(centerKey, dx, dy)); });
}

// Null when nobody calls from the nine quadrants round the position.
const CallForHelp* FindNearestCallHelp(Vec2 position)
{
    if (CallForHelpMultiHashMap.Entries().empty())
        return nullptr;

    const CallForHelp* nearest = nullptr;
    // The strict comparison keeps the first of two equally near calls. The own quadrant is heard
    // first, so it wins such ties.
    const auto listen = [&](int quadrant) {
        for (const CallForHelp& call : CallForHelpMultiHashMap.At(quadrant)) {
            if (!nearest || DistanceSquared(position, call.WorldPos) < DistanceSquared(position, nearest->WorldPos))
                nearest = &call;
        }
    };
    const int ownQuadrant = QuadrantSystem::GetQuadrantPosHashMapKey(position);
    listen(ownQuadrant);
    ForEachQuadrant(ownQuadrant, 1, listen);
    return nearest;
}

// Looks round the nearest call, and settles for the first quadrant that shows an enemy.
FindTargetDataStruct AnswerCallForHelp(const World& world, Vec2 position, int teamId)
{
    FindTargetDataStruct found;
    const TargetSearch::Hostiles hostiles(teamId);
    // Returning false ends the walk round the ring. Sight and distance are measured from the
    // listening unit, not from the caller, so an enemy that only the caller can see does not
    // count.
    const auto showsNobody = [&](int quadrant) {
        TargetSearch::FindVisibleTarget(world, hostiles, quadrant, position, found);
        return !found.Closer;
    };
    if (const CallForHelp* call = FindNearestCallHelp(position)) {
        const int callQuadrant = QuadrantSystem::GetQuadrantPosHashMapKey(call->WorldPos);
        if (showsNobody(callQuadrant))
            ForEachQuadrant(callQuadrant, 1, showsNobody);
    }
    return found;
}

// Unlike the answer to a call, this does not stop at the first hit: an enemy in a later quadrant
// may be nearer.
FindTargetDataStruct LookAround(const World& world, Vec2 position, int teamId)
{
    FindTargetDataStruct found;
    const TargetSearch::Hostiles hostiles(teamId);
    const int ownQuadrant = QuadrantSystem::GetQuadrantPosHashMapKey(position);
    for (const Int2 offset : LookOrder) {
        const int quadrant = QuadrantSystem::GetNeighborQuadrantHashMapKey(ownQuadrant, offset.x, offset.y);
        TargetSearch::FindVisibleTarget(world, hostiles, quadrant, position, found);
    }
    return found;
}

// True on the first call and then on every thirtieth: `Tick` runs from 0 to 29 and wraps. It
// advances only when this is called, so frames with an answered call do not count.
bool IsTimeToLook(AttackEvaluate& attack)
{
    const bool isTime = attack.Tick == 0;
    if (++attack.Tick >= FramesBetweenLooks)
        attack.Tick = 0;
    return isTime;
}

void Aim(AttackEvaluate& attack, const FindTargetDataStruct& found, bool updatePos)
{
    // With nothing found, this clears the target and leaves `Pos` at the cell of the world's
    // origin, so the score has to be 0 in that case.
    attack.Target = found.CloserEntity();
    attack.Pos = MapSystem::PathFindingGrid.GetXY(found.CloserEntityPos());
    attack.UpdatePos = updatePos;
}

void ScoreHumanAttacks(World& world)
{
    const auto score = [&world](AttackEvaluate& attack, UnitData& unit, const ActionHub& hub,
                                const PositionData& position, const TeamId& team) {
        FindTargetDataStruct found;
        // A unit whose last plan chose attack does not listen for calls. It still takes its
        // regular looks, which can change its target.
        if (hub.ActionType != ActionType::Attack)
            found = AnswerCallForHelp(world, position.Value, team.Value);

        if (found.Closer) {
            attack.Score = AnsweredCallScore;
            // The gain is lasting. It feeds the product below, so a human who has answered a call
            // scores later sightings higher.
            unit.Offensive += OffensiveGainedPerCall;
        } else if (IsTimeToLook(attack)) {
            found = LookAround(world, position.Value, team.Value);
            // `FindVisibleTarget` leaves a squared distance, hence the root. An enemy 4 away gives
            // a nearness of 0.5, and with an `Offensive` of 0.5 the score is 0.25. At 8 or more it
            // is 0.
            const float nearness = 1 - Clamp01(std::sqrt(found.ClosetDistance) / HumanSightRange);
            attack.Score = found.Closer ? Clamp01(unit.Offensive * nearness) : 0;
        } else {
            // Between looks the score and target of the last search stay in force.
            return;
        }
        Aim(attack, found, true);
    };
    world.Query<AttackEvaluate, UnitData, const ActionHub, const PositionData, const TeamId>()
        .All<HumanData>()
        .None<Dead>()
        .ForEachParallel(score, SearchersPerBatch);
}

void ScoreAlerts(World& world)
{
    world.Query<AlertEvaluate, const AttackEvaluate>().All<HumanData, UnitData>().None<Dead>().ForEachParallel(
        [](AlertEvaluate& alert, const AttackEvaluate& attack) {
            // The bonus lifts alert just above a weak attack: 0.25 becomes 0.30 and beats it. With
            // no enemy the score is still 0.05. From 0.3 upward alert drops to 0 and leaves the
            // field to the attack.
            alert.Score = attack.Score < LeastScoreToAttack ? attack.Score + AlertBonus : 0;
        });
}

// The search reaches one ring farther for every frame in which it has found nothing.
FindTargetDataStruct SniffOutPrey(Vec2 center, int teamId, int missCount)
{
    FindTargetDataStruct found;
    const TargetSearch::Hostiles hostiles(teamId);
    const auto search = [&](int quadrant) { TargetSearch::FindTargetForWeight(hostiles, quadrant, center, found); };
    const int centerQuadrant = QuadrantSystem::GetQuadrantPosHashMapKey(center);
    search(centerQuadrant);
    ForEachQuadrant(centerQuadrant, 1, search);
    // Rings 0 and 1 are searched at once, so the miss count matters from 2 on. The check for a
    // find falls between rings, so a weightier target farther out is not considered once a nearer
    // ring has yielded one.
    for (int ring = 2; ring <= std::min(missCount, FarthestZombieRing) && !found.Closer; ++ring)
        ForEachQuadrant(centerQuadrant, ring, search);
    return found;
}

// The distance is negative inside the prey's bounds.
float ZombieScoreAt(float distance)
{
    // The inner maximum keeps a negative distance out of the root, which would give NaN. A
    // distance of 4 scores 1 - 2 / 5 = 0.6. Prey nearer than 12.25 scores above the 0.3 of a
    // behaviour chain, and distant prey never falls below 0.15.
    return std::max(LeastZombieScore, 1 - Clamp01(std::sqrt(std::max(distance, 0.0f)) / ZombieScoreFalloff));
}

void ScoreZombieAttacks(World& world)
{
    const auto score = [&world](Entity zombie, AttackEvaluate& attack, const PositionData& position,
                                const TeamId& team) {
        const Grid<GridNode>& grid = MapSystem::PathFindingGrid;
        const Int2 cell = grid.GetXY(position.Value);
        // The bounds test comes first, as the cell is read right after it. A zombie off the grid
        // or in a blocked cell skips the search and keeps its old target and miss count.
        if (!grid.Contains(cell) || grid.GetGridObject(cell).Cost == Constant::BlockCost) {
            attack.Score = 0;
            return;
        }

        const ActionTrend* order = world.Find<ActionTrend>(zombie);
        // An order moves the centre of the search, and distances are then measured from that point
        // rather than from the zombie.
        const FindTargetDataStruct found =
            SniffOutPrey(order ? order->Value : position.Value, team.Value, attack.MissCount);
        const bool isAttacking = world.Has<AttackAction>(zombie);
        // An attacker keeps the score it had, even when this search finds nothing. Its miss count
        // is held at 0, so it searches just the nine nearest quadrants.
        if (!isAttacking)
            attack.Score = found.Closer ? ZombieScoreAt(found.ClosetDistance) : 0;
        attack.MissCount = found.Closer || isAttacking ? 0 : attack.MissCount + 1;
        Aim(attack, found, found.CloserUpdateTargetPos());
    };
    world.Query<AttackEvaluate, const PositionData, const TeamId>()
        .All<ZombieData, AttackData>()
        .None<Dead>()
        .ForEachParallel(score, SearchersPerBatch);
}

void ScoreBehaviors(World& world)
{
    world.Query<BehaviorEvaluate>().None<Dead>().ForEachParallel(
        [](BehaviorEvaluate& behavior) { behavior.Score = behavior.BehaviorElementEntity ? BehaviorScore : 0; });
}

} // namespace

// False for an empty list. One door without an entity is enough for true.
bool EvaluateSystem::HasNullDoor(std::span<const DoorDataBuffer> doors)
{
    return std::any_of(doors.begin(), doors.end(), [](const DoorDataBuffer& door) { return !door.Entity; });
}

void EvaluateSystem::Update(World& world)
{
    // `ScoreAlerts` reads the scores written here. In the other order, alert would lag behind the
    // attack it is measured against.
    ScoreHumanAttacks(world);
    ScoreAlerts(world);
    ScoreZombieAttacks(world);
    ScoreBehaviors(world);
}

} // namespace Gloamrun
