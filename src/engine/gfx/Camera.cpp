/*
 * Converts between screen pixels and world units, each conversion undoing the other.
 */
#include "engine/gfx/Camera.h"

#include "engine/host/Screen.h"

namespace Engine {

Camera& Camera::Main()
{
    static Camera camera;
    return camera;
}

Vec2 Camera::HalfExtents() const
{
    return {Size * Screen::Aspect(), Size};
}

Vec2 Camera::ScreenToWorld(Vec2 pixel) const
{
    // Pixel 0 becomes -1, the view's low edge, and the middle of the screen 0, which is
    // `Position`.
    return Position + (pixel / Vec2(Screen::Size()) * 2.0f - 1.0f) * HalfExtents();
}

Vec2 Camera::WorldToScreen(Vec2 point) const
{
    return ((point - Position) / HalfExtents() + 1.0f) * 0.5f * Vec2(Screen::Size());
}

} // namespace Engine
