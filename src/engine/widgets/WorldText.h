#pragma once

#include "engine/gfx/Renderer.h"
#include "engine/widgets/Label.h"

namespace Engine {

// A label that stands in the world without a canvas and sorts with its sprites. It is aligned about the object's
// position and does not wrap, unless it is told to and has a rectangle.
class WorldText : public Label, private DrawSource {
public:
    WorldText();

    int Order = 0;
    float UnitsPerPoint = 0.015f; // World units for each unit of font size or rectangle.

    FIELDS_AFTER(Label, Order, UnitsPerPoint)

private:
    using Label::Draw;
    bool IsShown() const override { return IsRunning(); }
    void Draw(DrawList& list) override;
};

} // namespace Engine
