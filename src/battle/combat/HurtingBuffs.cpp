/*
 * Deals the recurring damage of three buffs, each in a system that counts down per unit and puts
 * out one `DamageEvent` per tick. Poison and shock keep the countdown in the buff itself and
 * append the event through the command buffer. Fire keeps it in `OnFireState`, which is added and
 * removed to follow `OnFire`, and writes into the unit's buffer directly. Entities with
 * `BuffCreator` are left out throughout, since they carry buffs without suffering them.
 */
#include "battle/combat/BuffStates.h"
#include "battle/combat/BuffSystems.h"
#include "battle/core/DamageComponents.h"
#include "battle/core/DeathComponents.h"
#include "battle/core/UnitComponents.h"
#include "engine/entities/Transforms.h"
#include "render/particles/SpriteSheetParticleSystem.h"

namespace Gloamrun {
namespace {

constexpr Vec3 FlameOffset{0, 0, -0.01f};
constexpr float SparkSeconds = 0.25f;

// Counts down to the next tick, and winds the timer up again when that has come. None comes in a pause.
bool Ticks(float& timer, float interval, float deltaTime)
{
    timer -= deltaTime;
    // In a pause a timer that already stands at zero or below would otherwise tick on every frame.
    if (timer > 0 || deltaTime == 0)
        return false;
    // The overshoot is dropped, and one call gives one tick at most: with an interval of 1, a
    // timer of 0.1 and a step of 0.5 goes to -0.4 and then to 1, not 0.6.
    timer = interval;
    return true;
}

} // namespace

void PoisonBuffSystem::UpdateBuff(World& world)
{
    const float deltaTime = TimeSystem::DeltaTime();
    CommandBuffer& commands = world.Commands();
    world.Query<UnitData, Poison, const HPData, const PositionData>().None<BuffCreator>().ForEachParallel(
        [&](Entity entity, UnitData& unit, Poison& poison, const HPData& health, const PositionData& position) {
            if (!Ticks(poison.NextAtkTime, poison.Interval, deltaTime))
                return;
            // The event arrives at playback, so the health tested below does not yet include this
            // tick.
            commands.Append(
                entity, DamageEvent{.Attacker = poison.Creator, .AttackerPos = position.Value, .Damage = poison.Atk});
            // A second `Dead` would restart the corpse's timer and have it counted again.
            if (health.Hp.CurrentValue <= 0 && !world.Has<Dead>(entity)) {
                commands.Add<Dead>(entity);
                unit.SwitchAnim(UnitAnimType::Dead);
            }
        });
}

void OnFireBuffSystem::UpdateBuff(World& world)
{
    const float deltaTime = TimeSystem::DeltaTime();
    CommandBuffer& commands = world.Commands();
    auto& particles = world.System<SpriteSheetParticleSystem>().GetCreateParticleNativeQueue();

    // The state is added at playback, so the damage query below, which needs it, finds the unit
    // only after that.
    world.Query<const OnFire>().None<OnFireState, BuffCreator>().ForEachParallel(
        [&](Entity unit, const OnFire&) { commands.Add<OnFireState>(unit); });

    // While a unit has `AntiOnFire` its countdown stands still, but the state stays, so burning
    // resumes where it stopped.
    world.Query<Buffer<DamageEvent>, OnFireState, const OnFire, const PositionData>()
        .None<AntiOnFire, BuffCreator>()
        .ForEachParallel([&](Entity unit, Buffer<DamageEvent>& hits, OnFireState& state, const OnFire& fire,
                             const PositionData& position) {
            if (!Ticks(state.NextFireAtkTime, fire.AtkInterval, deltaTime))
                return;
            hits.push_back({.AttackerPos = position.Value, .Damage = fire.Atk});
            particles.Push({.Id = SpriteSheetParticleValue::Burning, .Position = FlameOffset, .Parent = unit});
        });

    // Dropping the state with the buff makes the next fire begin with a new countdown.
    world.Query<const OnFireState>().None<OnFire, BuffCreator>().ForEachParallel(
        [&](Entity unit, const OnFireState&) { commands.Remove<OnFireState>(unit); });
}

void ElectricShockBuffSystem::UpdateBuff(World& world)
{
    const float deltaTime = TimeSystem::DeltaTime();
    auto& particles = world.System<SpriteSheetParticleSystem>().GetCreateParticleNativeQueue();
    world.Query<ElectricShock>().None<Dead, BuffCreator>().ForEachParallel([&](Entity unit, ElectricShock& shock) {
        if (!Ticks(shock.NextAttackTime, shock.AttackInterval, deltaTime))
            return;
        world.Commands().Append(unit, DamageEvent{.Damage = shock.Atk});
        particles.Push({.Id = SpriteSheetParticleValue::ElectricShock,
                        .Parent = unit,
                        .UseCustomLifeTime = true,
                        .LifeTime = SparkSeconds});
    });
}

} // namespace Gloamrun
