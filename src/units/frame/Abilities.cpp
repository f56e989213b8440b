/*
 * Gives abilities their single effects on units: slows, burns and stuns are queued as components
 * and take hold when the commands are carried out, while particle requests go into the particle
 * system's own queue.
 */
#include "units/frame/Abilities.h"

namespace Gloamrun::Abilities {

void Slow(World& world, Entity target, Entity creator, float ratio, float seconds)
{
    world.Commands().Add(target, SlowDown{.Creator = creator, .Time = seconds, .FixValue = {.Ratio = ratio}});
}

void Ignite(World& world, Entity target, Entity creator, float atk, float interval, float seconds)
{
    world.Commands().Add(target, OnFire{.Creator = creator, .Time = seconds, .Atk = atk, .AtkInterval = interval});
}

void StandStill(World& world, Entity unit, float seconds)
{
    world.Commands().Add(unit, Dizziness{.Time = seconds, .Creator = unit});
}

void Perish(World& world, Entity unit, HPData& health, UnitData& data)
{
    // Health and animation change at once, but `Dead` is queued, so queries that leave out `Dead`
    // still find the unit until then.
    health.Hp.CurrentValue = 0;
    data.SwitchAnim(UnitAnimType::Dead);
    world.Commands().Add<Dead>(unit);
}

void ShowParticle(World& world, const CreateParticleEvent& request)
{
    world.System<SpriteSheetParticleSystem>().GetCreateParticleNativeQueue().Push(request);
}

} // namespace Gloamrun::Abilities
