#pragma once

#include "engine/core/Math.h"
#include "framework/core/QuorvexFrameworkComponent.h"
#include "game/Gloamrun.h"

#include <string>

namespace Gloamrun {

// Shows a few words at the player's finger that fade at once, such as why nothing can be deployed there.
class SpawnTipComponent : public QuorvexFrameworkComponent {
public:
    void Show(Vec2 screenPosition, std::string content, Color color);
};

} // namespace Gloamrun
