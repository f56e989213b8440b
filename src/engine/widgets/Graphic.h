#pragma once

#include "engine/widgets/Widget.h"

namespace Engine {

class QuadBatch;

// What a graphic inherits from the objects above it when its canvas is drawn.
struct PaintState {
    Affine ToCanvas;
    Color Tint = Color::White();
    bool IsDisabled = false; // Part of a control that is not interactable.
    bool OutsideMask = false;
};

// A widget that its canvas draws, after its parent and its earlier siblings.
class Graphic : public Widget {
public:
    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }
    float Alpha() const { return m_Color.A; }
    void SetAlpha(float alpha) { m_Color.A = alpha; }

    // Whether fingers hit its rectangle: images do unless told otherwise, labels do not.
    bool IsRaycastTarget() const { return m_Raycast; }
    void SetRaycastTarget(bool isTarget) { m_Raycast = isTarget; }

    // Drawn only where the shaped mask above it is not.
    bool IsOutsideMask() const { return m_OutsideMask; }
    void SetOutsideMask(bool isOutside) { m_OutsideMask = isOutside; }

    virtual void Draw(QuadBatch& batch, const PaintState& state) = 0;

protected:
    explicit Graphic(bool isRaycastTarget) : m_Raycast(isRaycastTarget) {}

    Color m_Color = Color::White();
    bool m_Raycast;
    bool m_OutsideMask = false;
};

} // namespace Engine
