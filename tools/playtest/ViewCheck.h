#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>

namespace Playtest {

// What a frame of a battle must not show: ground beyond the edges of the map, or a sprite that stands far outside it
// and yet reaches into the view. Nothing, outside a battle or while the loading cover is closed.
std::optional<std::string> FindBattleViewFault();

// Where the picture of a battle's sprite lies, from its matrix.
Engine::Box SpriteBounds(const Engine::Mat4& matrix);

} // namespace Playtest
