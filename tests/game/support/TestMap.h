#pragma once

#include "engine/entities/World.h"
#include "game/Gloamrun.h"

#include <string>
#include <vector>

namespace Testing {

// Gives the battle its grids as a starting level does. The first row is the top one, and the lower left corner lies
// at the origin. '#' is a wall, 'D' a closed door, and anything else open ground.
void SetMap(Engine::World& world, const std::vector<std::string>& rows);
void SetOpenMap(Engine::World& world, int width, int height);

// A unit that is indexed, thinks and walks, but has no looks, health or weapon. Team 0 gives a zombie.
Engine::Entity AddWalker(Engine::World& world, int teamId, Engine::Vec2 position, float speed = 2);

} // namespace Testing
