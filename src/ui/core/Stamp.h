#pragma once

#include "engine/scene/SceneObject.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

// Brings a rubber stamp down on a sheet, which shakes from the blow.
void DropStamp(SceneObject& stamp, SceneObject& sheet);

} // namespace Gloamrun
