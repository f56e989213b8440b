#pragma once

#include "engine/widgets/Widget.h"

namespace Engine {

NAMED_ENUM(MaskShape, Rectangle, Sprite, OutsideSprite);

// Shows the children only inside its rectangle, on the sprite of its object's image, or off that sprite. Fingers go
// by the rectangle.
class Mask final : public Widget {
public:
    MaskShape Shape = MaskShape::Rectangle;
    bool ShowsImage = true;

    FIELDS(Shape, ShowsImage)
};

} // namespace Engine
