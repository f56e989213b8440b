#pragma once

#include "engine/core/Math.h"

namespace Engine {

// The orthographic view of the world that fills the screen. While a `Viewpoint` is enabled, it follows that.
class Camera {
public:
    static Camera& Main();

    Vec2 Position{};
    float Size = 10; // Half the height of the view, in world units.
    Color Background = Color::FromBytes(20, 19, 26);

    Vec2 HalfExtents() const;
    Box View() const { return {Position - HalfExtents(), Position + HalfExtents()}; }

    Vec2 ScreenToWorld(Vec2 pixel) const;
    Vec2 WorldToScreen(Vec2 point) const;
};

} // namespace Engine
