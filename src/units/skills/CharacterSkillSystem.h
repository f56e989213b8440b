#pragma once

#include "battle/core/QuadrantData.h"

#include <vector>

namespace Gloamrun {

class CharacterSkillSystem {
public:
    // Everything in the spatial hash of this frame that lies nearer than `radius`, of any team and kind. For the main
    // thread.
    static std::vector<QuadrantData> GetEntityInRange(Vec2 center, float radius);
};

} // namespace Gloamrun
