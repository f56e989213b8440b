#pragma once

#include "game/SpawnQuad.h"

namespace Gloamrun {

// Covers a part of the map with the sprite and the collider beside it, until a goal unlocks it. The player can pan
// from it, but not deploy on it.
class DeployAreaSlice final : public SurfaceRelay, public ClickTarget {
public:
    std::vector<Handle<SceneObject>> UnlockObjects;
    FIELDS(UnlockObjects)

    void Unlock() const;

    void OnPointerClick(PointerEvent&) override {}
};

} // namespace Gloamrun
