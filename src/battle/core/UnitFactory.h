#pragma once

#include "engine/entities/Entity.h"
#include "game/Gloamrun.h"

#include <span>
#include <vector>

namespace Engine {
class World;
}

// Makes every zombie and human of a battle, from the unit database and the player's stats. For the main thread: a job
// pushes one of the events in SpawnEvents.h. A kind that is unknown or has no skin throws, and nothing is made.
namespace Gloamrun::UnitFactory {

inline constexpr int UnlimitedBullets = -1;

// The depth follows from y, whatever the position's z.
Entity SpawnUnitEntity(int teamId, int unitId, Vec3 position);
std::vector<Entity> SpawnUnitEntities(int teamId, int unitId, std::span<const Vec3> positions);

// Turns an entity that already has its position into a unit.
Entity HandleEntity(int teamId, Entity entity, World& world, int unitId);

// Gives the unit its primary weapon, held at `position` in the unit's space.
void EquipWeapon(Entity entity, int weaponId, Vec3 position, int totalBullet = UnlimitedBullets);

} // namespace Gloamrun::UnitFactory
