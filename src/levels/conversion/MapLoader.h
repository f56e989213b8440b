#pragma once

#include "game/Gloamrun.h"

#include <string>

namespace Engine {
class SceneObject;
}

namespace Gloamrun {

// Scenes from the Tiled files of content/maps (docs/making-levels.md). The root carries a `Map`; its children are the
// tile layers and the placed objects.

// The objects have converted when this returns. A map that cannot be read is logged and gives null.
SceneObject* LoadMap(const std::string& address);

// Leaves the root switched off, so that no script has run. A map that cannot be read throws `DataError`; bad fields
// of its objects are logged and keep their defaults.
SceneObject& BuildInactiveMap(const std::string& address);

} // namespace Gloamrun
