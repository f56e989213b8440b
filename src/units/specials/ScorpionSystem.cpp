/*
 * Hides a scorpion at first sight and then draws anew at each interval whether it is hidden or
 * seen. Hide and Reveal change the sprite's alpha, the ZombieStealth tag and the slowdown
 * together, so that look, state and speed agree. Act prepares new scorpions, runs the interval and
 * last reveals hidden ones that attack.
 */
#include "units/specials/ScorpionSystem.h"

#include "battle/ai/Actions.h"
#include "battle/combat/BuffStates.h"
#include "render/sprites/SpriteComponents.h"
#include "units/frame/Abilities.h"
#include "units/specials/ScorpionData.h"

namespace Gloamrun {
namespace {

using namespace Abilities;

constexpr float HiddenAlpha = 0.2f;

void Hide(World& world, Entity unit, const ScorpionData& scorpion, SpriteColor& color)
{
    color.Value.a = HiddenAlpha;
    world.Commands().Add<ZombieStealth>(unit);
    Slow(world, unit, unit, scorpion.SlowDownPercentage, EndlessBuffTime);
}

void Reveal(World& world, Entity unit, SpriteColor& color)
{
    color.Value.a = 1;
    world.Commands().Remove<ZombieStealth, SlowDown>(unit);
}

} // namespace

ScorpionSystem::ScorpionSystem()
{
    UpdateWhen<ScorpionData>();
}

void ScorpionSystem::Act(World& world, float deltaTime)
{
    OnFirstSight<ScorpionInitState>(world, world.Query<const ScorpionData, SpriteColor>(),
                                    [&world](Entity unit, const ScorpionData& scorpion, SpriteColor& color) {
                                        Hide(world, unit, scorpion, color);
                                    });

    world.Query<ScorpionData, SpriteColor, const Buffer<DamageEvent>>().All<ScorpionInitState>().ForEachParallel(
        [&](QueryRow unit, ScorpionData& scorpion, SpriteColor& color, const Buffer<DamageEvent>& hits) {
            // A hit doesn't reveal the scorpion but starts the wait over: with an interval of 5
            // seconds and a hit at 4, the next draw comes at about 9.
            if (!hits.empty())
                scorpion.CurrentWaitStealthTime = 0;
            if (!Elapses(scorpion.CurrentWaitStealthTime, scorpion.StealthInterval, deltaTime))
                return;
            // A failed draw also ends a stealth that is still on.
            if (JobRandom random = RandomFor(unit.Index); Succeeds(scorpion.StealthProbability, random))
                Hide(world, unit, scorpion, color);
            else
                Reveal(world, unit, color);
        });

    world.Query<SpriteColor, const AttackAction>()
        .All<ScorpionData, ScorpionInitState, ZombieStealth>()
        .ForEachParallel([&world](Entity unit, SpriteColor& color, const AttackAction& action) {
            // The interval clock is left running, so the next draw isn't put off by the attack.
            if (action.IsAttack)
                Reveal(world, unit, color);
        });
}

} // namespace Gloamrun
