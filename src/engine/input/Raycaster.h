#pragma once

#include "engine/core/Handle.h"
#include "engine/gfx/DrawList.h"

namespace Engine {

class SceneObject;

struct RaycastHit {
    Handle<SceneObject> Object;
    Depth Place;
    bool IsWidget = false; // Widgets lie over all colliders.
};

// Something that a finger can hit. It takes part in every raycast for as long as it lives.
class Raycaster {
public:
    Raycaster();
    Raycaster(const Raycaster&) = delete;
    virtual ~Raycaster();

    // All that lies under a point of the screen, topmost first.
    static std::vector<RaycastHit> All(Vec2 screenPoint);
    static SceneObject* Topmost(Vec2 screenPoint);

protected:
    // Adds its hits from back to front.
    virtual void Raycast(Vec2 worldPoint, std::vector<RaycastHit>& hits) const = 0;
};

} // namespace Engine
