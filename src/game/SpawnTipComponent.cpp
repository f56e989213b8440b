#include "game/SpawnTipComponent.h"

#include "engine/scene/Binding.h"

namespace Gloamrun {

REGISTER_TYPES(SpawnTipComponent);

void SpawnTipComponent::Show(Vec2, std::string, Color) {} // TODO(wire): the tip.

} // namespace Gloamrun
