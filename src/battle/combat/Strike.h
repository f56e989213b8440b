#pragma once

#include "battle/combat/Buffs.h"
#include "battle/core/DamageComponents.h"
#include "battle/core/UnitComponents.h"
#include "engine/entities/EntityStore.h"

namespace Gloamrun {

// Where the particle of a bite, a punch or a slash shows, from the attacker.
inline constexpr Vec3 StrikeParticleOffset{-0.4f, 0.1f, -0.01f};

inline float MissProbabilityOf(const EntityStore& entities, Entity attacker)
{
    const auto* blinding = entities.Find<Blinding>(attacker);
    return blinding ? blinding->MissProbability : 0;
}

// A blow with the attacker's whole strength, which pushes away from `origin`.
inline DamageEvent MeleeHit(const EntityStore& entities, Entity attacker, const AttackData& attack, Vec3 origin)
{
    return {.Attacker = attacker,
            .AttackerPos = origin,
            .Damage = static_cast<float>(attack.Atk()),
            .LeechLife = attack.LeechLife,
            .RepulseForce = attack.AttackRepulseForce,
            .MissProbability = MissProbabilityOf(entities, attacker)};
}

} // namespace Gloamrun
