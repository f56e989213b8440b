#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Engine {

// A place to look from. The main camera shows the enabled viewpoint of the highest priority, the latest of equals, and
// glides over when another one takes its turn, as for a cut-scene. It moves after the tweens and before the systems.
class Viewpoint : public Component {
public:
    float Size = 10; // Half the height of the view, in world units.
    int Priority = 0;
    OptionalHandle<SceneObject> Follow; // Without one, the view is centred on this object.
    std::optional<Box> Confiner;        // The view stays inside; where it is larger, it is centred.
    bool IsConfinerEnabled = true;
    float ShakeAmplitude = 0;  // In world units; zero or less is still.
    float BlendSeconds = 0.5f; // Of the glide to this viewpoint.
    FIELDS(Size, Priority, Follow, Confiner, IsConfinerEnabled, ShakeAmplitude, BlendSeconds)

    // The one that the camera shows, or null.
    static Viewpoint* Live();

    // Where the view is centred, leaving shake aside.
    Vec2 Center() const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace Engine
