#pragma once

#include "engine/gfx/Renderer.h"
#include "engine/input/Raycaster.h"
#include "engine/widgets/Widget.h"

namespace Engine {

NAMED_ENUM(CanvasSpace, Screen, World);

// Draws the widgets below it and lets fingers hit them. Disabled, it hides them while their scripts run on.
// - A screen canvas lies over the world and follows the main camera, so its widgets have true world positions. It is
//   scaled so that at least 1080 x 1920 units show.
// - A world canvas stays where it is put and sorts with the sprites.
// - A canvas inside another is part of that one, and is sorted apart from it only if it has an order.
class Canvas final : public Widget, private DrawSource, private Raycaster {
public:
    static constexpr Vec2 DesignSize{1080, 1920};

    CanvasSpace Space = CanvasSpace::Screen;
    std::optional<int> Order; // Higher is in front.

    // Screen pixels for each unit of a screen canvas.
    static float PixelsPerUnit();

    // The outermost canvas at or above an object, or null.
    static Canvas* RootOf(const SceneObject& object);

    // Screen canvases catch up with the camera and the window before input and before drawing; this does it now.
    static void FitAllToScreen();

    FIELDS(Space, Order)

private:
    void OnCreated() override;
    void OnEnabled() override;

    void FitToScreen();
    Depth Place() const;
    bool IsShown() const override;
    void Draw(DrawList& list) override;
    void Raycast(Vec2 worldPoint, std::vector<RaycastHit>& hits) const override;
};

} // namespace Engine
