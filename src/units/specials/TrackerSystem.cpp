/*
 * Makes trackers and dogs rush by scaling their current speed, and lets dogs call other zombies.
 * `KeepOnTrack` decides from the unit's attack whether a rush may go on, and `Rush` turns it on. A
 * plain tracker asks at every update, but a dog only while `IsCanBark` is set, so `Enable` carries
 * its rush from one bark to the next. Called zombies bear a `DogConvene` until its time runs out,
 * and no dog calls them meanwhile.
 */
#include "units/specials/TrackerSystem.h"

#include "battle/ai/Evaluators.h"
#include "units/frame/Geometry.h"
#include "units/frame/Targeting.h"
#include "units/specials/TrackerData.h"

namespace Gloamrun {
namespace {

using namespace Abilities;

constexpr Vec3 BarkOffset{-0.7f, 0.4f, 0};
constexpr float CallRadiusInTriggerDistances = 2;
constexpr float CallScore = 0.9f;
constexpr float CallSeconds = 60;
constexpr float SecondsDeafAfterCall = 30;

// Gives the attack whose target is near enough for a rush. Without one, it ends the rush.
template <class Tracker>
const AttackAction* KeepOnTrack(const World& world, Entity unit, Tracker& tracker, SpeedData& speed, Vec2 position)
{
    const auto* action = world.Find<AttackAction>(unit);
    // Empty both without an attack and when the target has no position. The two cases part ways
    // below.
    const std::optional<Vec3> target = action ? PositionOf(world, action->Target) : std::nullopt;
    if (target && PlanarDistance(position, *target) <= tracker.TriggerDistance)
        return action;

    tracker.Enable = false;
    // If the target itself is gone, only the flag is cleared and the speed stays as it is. With no
    // attack, or a target too far off, the speed goes back too.
    const bool hasTargetVanished = action && !target;
    if (!hasTargetVanished)
        speed.BasicValue.Reset();
    return nullptr;
}

template <class Tracker>
void Rush(Tracker& tracker, SpeedData& speed)
{
    // Scales the original value, not the current one, because this runs again at every update of a
    // rush. An original speed of 2 with a scale of 1.5 stays at 3 however often it is called.
    speed.BasicValue.CurrentValue = speed.BasicValue.OriginalValue * tracker.SpeedScale;
    tracker.Enable = true;
}

void ShowRush(UnitData& unit)
{
    // Replaces only the walk, so that other animations are not cut short.
    if (unit.UnitAnimType == UnitAnimType::Move)
        unit.SwitchAnim(UnitAnimType::CustomSkill0);
}

void ConveneEntity(World& world, Vec2 dog, float radius)
{
    CommandBuffer& commands = world.Commands();
    RingSearch::ForEachWithin(dog, radius, [&](const QuadrantData& entry) {
        if (entry.UnitType != UnitType::Zombie || world.Has<DogTrackerData>(entry.Entity) ||
            world.Has<DogConvene>(entry.Entity))
            return;
        // The order is given 60 seconds but the deafness only 30, so a later bark can send the
        // zombie to a new point before the first order has run its time.
        commands.Add(entry.Entity, ActionTrend{{dog, 0}, CallSeconds});
        commands.Set(entry.Entity, ObeyEvaluate{CallScore});
        commands.Add(entry.Entity, DogConvene{SecondsDeafAfterCall});
    });
}

void BarkIfOnTrack(World& world, Entity unit, DogTrackerData& dog, SpeedData& speed, Vec2 position)
{
    const AttackAction* action = KeepOnTrack(world, unit, dog, speed, position);
    // Only a dog still on its way to the target starts a rush and calls others. In any other
    // attack status, a rush that was already on lasts, and the dog barks below without a call.
    if (action && action->AttackStatus == AttackStatus::MoveToTarget) {
        Rush(dog, speed);
        ConveneEntity(world, position, CallRadiusInTriggerDistances * dog.TriggerDistance);
    }
    // Without a rush the bark is not used up: `IsCanBark` stays set, and the dog tries again at
    // the next update.
    if (!dog.Enable)
        return;
    ShowParticle(world, {.Id = Particle::Dog_Barking, .Position = BarkOffset, .Parent = unit});
    dog.IsCanBark = false;
}

} // namespace

TrackerSystem::TrackerSystem()
{
    UpdateWhen<TrackerData>().None<Dead>();
}

void TrackerSystem::Act(World& world, float)
{
    world.Query<TrackerData, UnitData, SpeedData, const PositionData>().None<Dead>().ForEachParallel(
        [&](Entity entity, TrackerData& tracker, UnitData& unit, SpeedData& speed, const PositionData& position) {
            if (!KeepOnTrack(world, entity, tracker, speed, position.Value))
                return;
            Rush(tracker, speed);
            ShowRush(unit);
        });
}

DogTrackerSystem::DogTrackerSystem()
{
    UpdateWhen<DogTrackerData>().None<Dead>();
    // Calls must run out even when no living dog is left.
    UpdateWhen<DogConvene>().None<Dead>();
}

void DogTrackerSystem::Act(World& world, float deltaTime)
{
    world.Query<DogTrackerData, UnitData, SpeedData, const PositionData>().None<Dead>().ForEachParallel(
        [&](Entity entity, DogTrackerData& dog, UnitData& unit, SpeedData& speed, const PositionData& position) {
            // `|=` keeps a bark that is due until it is used, and still runs the timer while one
            // is waiting, which `||` would skip.
            dog.IsCanBark |= Elapses(dog.SpaceTime, dog.DefaultTime, deltaTime);
            if (dog.IsCanBark)
                BarkIfOnTrack(world, entity, dog, speed, position.Value);
            if (dog.Enable)
                ShowRush(unit);
        });

    world.Query<DogConvene>().None<Dead>().ForEachParallel([&](Entity zombie, DogConvene& call) {
        call.SignTime -= deltaTime;
        if (call.SignTime <= 0)
            world.Commands().Remove<DogConvene>(zombie);
    });
}

} // namespace Gloamrun
