#pragma once

#include "battle/core/AreaComponents.h"
#include "battle/core/GameUtility.h"
#include "units/frame/Abilities.h"

namespace Gloamrun::Abilities {

// What a unit leaves where it dies: a rectangle of its team, which `AreaSystem` fills with those inside.
template <class Effect>
struct DeathArea {
    Effect Value;
    Vec2 Size{};
    float Seconds = 0;
    CreateParticleEvent Picture;
};

// Takes `Kind` off each unit that has died, and leaves the `DeathArea` that `describe(const Kind&)` gives.
template <class Kind, class Describe>
void LeaveDeathAreas(World& world, const Describe& describe)
{
    world.Query<const Kind, const TeamId, const WorldTransform>().template All<Dead>().ForEach(
        [&](Entity unit, const Kind& kind, const TeamId& team, const WorldTransform& transform) {
            const auto area = describe(kind);
            world.Commands().Remove<Kind>(unit);
            SpawnEffect(world, transform.Position(), area.Picture, area.Value, RectArea{area.Size}, team,
                        Buffer<ResultEntityBuffer>{}, SetDestroy{area.Seconds});
        });
}

template <class Visitor>
void ForEachEnemyInside(const World& world, const Buffer<ResultEntityBuffer>& inside, TeamId team, const Visitor& visit)
{
    for (const ResultEntityBuffer& entry : inside) {
        if (const auto* theirs = world.Find<TeamId>(entry.Value);
            theirs && GameUtility::IsAgainst(team.Value, theirs->Value))
            visit(entry.Value);
    }
}

} // namespace Gloamrun::Abilities
