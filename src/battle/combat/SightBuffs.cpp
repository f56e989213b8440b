/*
 * Shows two buffs on the unit's picture: stealth fades the sprite out, and blinding hangs a sign
 * over the head. Each pairs its buff with a state component that marks the start as done and holds
 * what the end needs, the former alpha or the sign's entity.
 */
#include "battle/combat/BuffStates.h"
#include "battle/combat/BuffSystems.h"
#include "battle/core/UnitComponents.h"
#include "render/particles/SpriteSheetParticleSystem.h"
#include "render/sprites/SpriteComponents.h"

namespace Gloamrun {
namespace {

constexpr float StealthFadeSeconds = 0.5f;
constexpr Vec3 BlindingSignFromHead{0, -0.5f, -0.01f};

} // namespace

void StealthBuffSystem::UpdateBuff(World& world)
{
    const float deltaTime = TimeSystem::DeltaTime();
    CommandBuffer& commands = world.Commands();

    // This must come before the fade, which already changes the alpha in the same update; the
    // other way round a dimmed value would be stored and later restored.
    world.Query<const SpriteColor>().All<Stealth>().None<StealthState, BuffCreator>().ForEachParallel(
        [&](Entity unit, const SpriteColor& color) { commands.Add(unit, StealthState{color.Value.w}); });

    world.Query<Stealth, SpriteColor>().None<BuffCreator>().ForEachParallel([&](Stealth& stealth, SpriteColor& color) {
        stealth.CurrentTime += deltaTime;
        // The blend starts from the current alpha, not the original, so the fade is faster than
        // linear: in steps of 0.1 s, 1 goes to 0.8, 0.48, 0.19, 0.04 and 0.
        color.Value.w = Lerp(color.Value.w, 0.0f, std::min(stealth.CurrentTime / StealthFadeSeconds, 1.0f));
    });

    // Units with `CustomStealthEndLogic` keep both the faded alpha and the state here.
    world.Query<SpriteColor, const StealthState>().None<Stealth, CustomStealthEndLogic>().ForEachParallel(
        [&](Entity unit, SpriteColor& color, const StealthState& state) {
            color.Value.w = state.OriginalAlpha;
            commands.Remove<StealthState>(unit);
        });
}

// Only the sign over the head is kept here: each kind of attack looks up its attacker's chance of missing.
void BlindingBuffSystem::UpdateBuff(World& world)
{
    CommandBuffer& commands = world.Commands();

    world.Query<const BoneData>().All<Blinding>().None<BlindingState>().ForEach(
        [&](Entity unit, const BoneData& bones) {
            const Entity sign =
                SpriteSheetParticleSystem::CreateParticle(commands, {.Id = SpriteSheetParticleValue::Blinding,
                                                                     .Position = bones.HeadPos + BlindingSignFromHead,
                                                                     .Parent = unit});
            // The sign's entity is remembered because it is destroyed by this handle when the buff
            // ends.
            commands.Add(unit, BlindingState{sign});
        });

    world.Query<const BlindingState>().None<Blinding>().ForEachParallel([&](Entity unit, const BlindingState& state) {
        commands.Destroy(state.Effect);
        commands.Remove<BlindingState>(unit);
    });
}

} // namespace Gloamrun
