#pragma once

#include "battle/core/QuadrantData.h"
#include "units/frame/Abilities.h"
#include "units/frame/BossBehavior.h"
#include "units/frame/Geometry.h"

#include <span>

// What several bosses do alike. A level has one or two bosses, so their systems visit them on the main thread, where a
// new entity's handle is to be had at once. All changes to other entities still wait for the end of the frame.
namespace Gloamrun::BossMoves {

using namespace Abilities;

// Seconds of ordinary fighting after which a boss picks its next move.
inline constexpr float SecondsBetweenMoves = 5;
// Draws an effect over everything that stands near.
inline constexpr float OverEverything = -10;

float HealthShare(const HPData& health);
bool IsPlayerZombie(const QuadrantData& entry);
// What stood in the point's 1-unit cell at the start of the frame.
std::span<const QuadrantData> EntriesAt(Vec2 point);

void Hit(World& world, Entity target, Entity attacker, Vec3 attackerPosition, float damage);
// Kills whatever the health, and leaves the dead as they are.
void StrikeDead(World& world, Entity unit);

// For a parent that is yet to be made at the end of the frame, which a queued particle would take for lost.
void DressNewEntity(World& world, Entity parent, SpriteSheetParticleValue id, float scale = 1);
// Turned counter-clockwise.
void ShowTurnedParticle(World& world, const CreateParticleEvent& request, float radians);
// The turn that makes a particle's up axis point along the direction.
float TurnTowards(Vec2 direction);
// A particle that flies in an arc and lands within a few units of the thrower's height.
Entity ThrowParticle(World& world, SpriteSheetParticleValue id, Vec3 from, Vec2 upwardSpeeds, JobRandom& random);

// A ramming entity is a vehicle: it kills whoever it runs into.
void StartRamming(World& world, Entity rammer, const Sprint& sprint);
void StopRamming(World& world, Entity rammer);
// Outbids every other wish of the boss's mind.
void OrderToRun(World& world, Entity boss, Vec3 destination);

} // namespace Gloamrun::BossMoves
