/*
 * Carries out the actions that units hold as components, one step after another in each update.
 * Escape and Obey do not move a unit themselves: they request a path through the world's commands
 * and read `PathFollow` to see how the walk stands. Passengers leave through a queue of events,
 * each of which spawns a unit at the exit that was found. Flying bodies are the exception, as
 * their position, rotation and scale are changed directly.
 */
#include "battle/ai/ActionSystem.h"

#include "battle/ai/Evaluators.h"
#include "battle/ai/HumanIdling.h"
#include "battle/core/DeathComponents.h"
#include "battle/core/GameUtility.h"
#include "battle/core/QuadrantSystem.h"
#include "battle/core/TimeSystem.h"
#include "battle/core/UnitFactory.h"
#include "battle/movement/Paths.h"
#include "battle/movement/VehicleComponents.h"
#include "engine/entities/Transforms.h"
#include "units/specials/MixData.h"

#include <optional>

namespace Gloamrun {
namespace {

// A squared distance: an ordered point that is farther than this from the path's end has been moved.
constexpr float OrderTolerance = 0.001f;
constexpr int CrowdThatBlocksAnExit = 3;

constexpr float FlightSpeed = 10;
constexpr float FlightRadiansPerSecond = 10;
constexpr float FlightGrowthPerSecond = 0.5f;

void IdleZombies(World& world)
{
    // Units with `MixLoadingState` are left out because AnimateLoadingMixes gives them another
    // animation; otherwise the two steps would switch it back and forth in each update.
    world.Query<UnitData, PathFollow>()
        .All<ZombieData, IdleAction, PositionData>()
        .None<Dead, MixLoadingState>()
        .ForEachParallel([](UnitData& unit, PathFollow& follow) {
            follow.StartFollow = false;
            unit.SwitchAnim(UnitAnimType::Idle);
        });
}

void AnimateLoadingMixes(World& world)
{
    world.Query<UnitData>().All<MixLoadingState, MixData>().None<Dead>().ForEach(
        [](UnitData& unit) { unit.SwitchAnim(UnitAnimType::CustomSkill0); });
}

// The draws are centred on cell (0, 0), so everyone flees to the lower left quarter of the map.
std::optional<Vec3> PickFlightPoint(JobRandom random)
{
    const Grid<GridNode>& grid = MapSystem::PathFindingGrid;
    // Takes the first walkable cell. If no draw hits one, the result is empty, and Escape leaves
    // the unit without an aim and tries again at a later update.
    for (int draw = 0; draw < MaxSpotDraws; ++draw) {
        const int x = random.NextInt(-grid.Width / 2, grid.Width / 2);
        const int y = random.NextInt(-grid.Height / 2, grid.Height / 2);
        if (grid.GetGridObject(x, y).IsWalkable)
            return RandomPointInCell({x, y}, random);
    }
    return {};
}

void Obey(World& world)
{
    world.Query<ObeyAction, ObeyEvaluate, PathFollow, const ActionTrend, const PositionData>()
        .None<Dead>()
        .ForEachParallel([&world](Entity unit, ObeyAction& obey, ObeyEvaluate& evaluate, PathFollow& follow,
                                  const ActionTrend& order, const PositionData& position) {
            if (!obey.IsExecuting) {
                world.Commands().Add(unit, PathBetween(position.Value, order.Value));
                obey.IsExecuting = true;
                // `follow` does not describe the requested path yet, so arrival is tested from a
                // later update on.
                return;
            }
            if (!GameUtility::HasArrived(position.Value, follow.EndWorldPos))
                return;
            // Arrival is measured at the end of the path, which may no longer be the ordered
            // point. If the order moved from (5, 0) to (8, 0) during the walk, the squared
            // distance is 9, so the flag is cleared and the next update requests a path to the new
            // point.
            if (DistanceSquared(order.Value, follow.EndWorldPos) > OrderTolerance) {
                obey.IsExecuting = false;
                return;
            }
            evaluate.Score = 0;
            follow.StartFollow = false;
            // Takes the unit out of this query, so that a finished order is not walked again.
            world.Commands().Remove<ActionTrend>(unit);
        });
}

// Every exit on open ground that is tried moves `cursor` on by one, whether or not it has room.
std::optional<Vec3> FindFreeExit(Vec3 vehicle, const Buffer<VehicleExitPoint>& exits, size_t& cursor)
{
    for (size_t index = cursor; index < exits.size(); ++index) {
        const Vec3 exit = vehicle + exits[index].Value;
        if (!MapSystem::PathFindingGrid.GetGridObjectAt(exit).IsWalkable)
            continue;
        ++cursor;
        const int crowd = QuadrantSystem::GetEntityCountInHashMap(QuadrantSystem::EntityNativeMultiHashMap,
                                                                  QuadrantSystem::GetStandardPosHashMapKey(exit));
        // The count covers the exit's whole quadrant, not just the point: 2 units there still let
        // a passenger out, 3 send the search on to the next exit.
        if (crowd < CrowdThatBlocksAnExit)
            return exit;
    }
    return {};
}

void FlyBodies(World& world, float deltaTime)
{
    const Quat turn = RotationData::FromRadians(FlightRadiansPerSecond * deltaTime).Value;
    world.Query<PositionData, RotationData, ScaleData, const FlyingBody>().ForEachParallel(
        [&](Entity body, PositionData& position, RotationData& rotation, ScaleData& scale, const FlyingBody& flight) {
            // Kept for the correction below, which needs the rotation from before this frame's
            // turn.
            const Quat rotationBefore = rotation.Value;
            position.Value += flight.FlyingDir * FlightSpeed * deltaTime;
            // Normalizing first keeps rounding errors from building up over many small turns.
            rotation.Value = glm::normalize(rotation.Value) * turn;
            // Growth is in proportion to the present size: at 0.1 seconds a frame, 1 becomes 1.05
            // and then 1.1025.
            scale.Value += scale.Value * FlightGrowthPerSecond * deltaTime;

            // A body spins about its middle, though its position is that of its feet.
            if (const BoneData* bones = world.Find<BoneData>(body); bones && deltaTime > 0) {
                // Moves the feet so that the middle stays on its line of flight. With a head
                // height of 2 and a scale of 1 the offset is (0, -1, 0); a half turn makes it (0,
                // 1, 0), so the feet rise by 2 around an unmoved middle.
                const Vec3 middleToFeet{0, -0.5f * bones->HeadPos.y * scale.Value.y, 0};
                position.Value += rotation.Value * middleToFeet - rotationBefore * middleToFeet;
            }
        });
}

} // namespace

void ActionSystem::DeployPassengerEvent::Action() const
{
    UnitFactory::SpawnUnitEntity(Constant::HumanTeamId, UnitId, Pos);
}

void ActionSystem::Update(World& world)
{
    IdleZombies(world);
    AnimateLoadingMixes(world);
    IdleHumans(world);
    Escape(world);
    Obey(world);
    DeployPassengers(world);
    FlyBodies(world, TimeSystem::DeltaTime());
}

void ActionSystem::IdleHumans(World& world)
{
    const float deltaTime = TimeSystem::DeltaTime();
    world.Query<UnitData, IdleAction, PathFollow, const BelongBuilding, const PositionData>()
        .All<HumanData>()
        .None<Dead>()
        .ForEachParallel([&](QueryRow human, UnitData& unit, IdleAction& idle, PathFollow& follow,
                             const BelongBuilding& home, const PositionData& position) {
            // The random numbers are derived from the row's index, so parallel jobs need not share
            // a generator.
            HumanIdling idling{world, human, home.Building, position.Value, unit, idle, follow, RandomFor(human.Index)};
            idling.Update(deltaTime);
        });
}

void ActionSystem::Escape(World& world)
{
    world.Query<EscapeAction, const PathFollow, const PositionData>().None<Dead>().ForEachParallel(
        [&](QueryRow human, EscapeAction& escape, const PathFollow& follow, const PositionData& position) {
            // The aim is chosen once and kept in the component, so later updates head for the same
            // point.
            if (!escape.HasAim) {
                const std::optional<Vec3> flightPoint = PickFlightPoint(RandomFor(human.Index));
                if (!flightPoint)
                    return;
                escape = {*flightPoint, true};
            }
            // Needs both a current node and following switched on. A unit that is not under way
            // and has not arrived requests a path again, which covers a path that was never found
            // as well as one that ended short of the aim.
            const bool isUnderWay = follow.PathNodeIndex != -1 && follow.StartFollow;
            if (!isUnderWay && !GameUtility::HasArrived(position.Value, escape.EscapePos))
                world.Commands().Add(human.Entity, PathBetween(position.Value, escape.EscapePos));
        });
}

// The last to have got in is the first to get out.
void ActionSystem::DeployPassengers(World& world)
{
    world.Query<Buffer<Passenger>, const Buffer<VehicleExitPoint>, const PositionData>().ForEach(
        [this](Buffer<Passenger>& passengers, const Buffer<VehicleExitPoint>& exits, const PositionData& position) {
            size_t cursor = 0;
            // Counting down means that erasing a seat leaves the lower indices valid. The signed
            // size matters too: an unsigned seat could never drop below 0, and the loop would run
            // past the front.
            for (auto seat = std::ssize(passengers) - 1; seat >= 0 && cursor < exits.size(); --seat) {
                const Passenger& passenger = passengers[seat];
                if (!passenger.Deploy)
                    continue;
                // Without a free exit the passenger keeps the seat and is tried again at a later
                // update.
                if (const std::optional<Vec3> exit = FindFreeExit(position.Value, exits, cursor)) {
                    // Pushed before the erase, because `passenger` refers into the buffer that the
                    // erase shifts.
                    m_OnDeployPassengerEvents.Push({passenger.UnitId, *exit, passenger.AddToGoal});
                    passengers.erase(passengers.begin() + seat);
                }
            }
        });
}

} // namespace Gloamrun
