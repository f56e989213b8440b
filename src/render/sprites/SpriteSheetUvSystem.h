#pragma once

#include "engine/entities/EntitySystem.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

// Gives each animated sprite the picture of its current frame.
class SpriteSheetUvSystem final : public EntitySystem {
public:
    // The same rectangle, read from right to left.
    static Vec4 NegativeUv(Vec4 uv) { return {-uv.x, uv.y, uv.z + uv.x, uv.w}; }

private:
    void Update(World& world) override;
};

} // namespace Gloamrun
