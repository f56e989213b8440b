#pragma once

#include "engine/widgets/Control.h"
#include "engine/widgets/ScrollMotion.h"

namespace Engine {

NAMED_ENUM(ScrollAxis, Horizontal, Vertical);

// A control that is dragged along one axis, away from its left or top end. A drag across that axis goes to whatever
// can be dragged above it.
class Scrollable : public Control, public DragTarget, public ScrollTarget {
public:
    // 0 for x, 1 for y.
    int Axis() const { return static_cast<int>(m_Axis); }
    bool IsDragging() const { return m_Motion.IsHeld(); }
    void StopMoving() { m_Motion.Velocity = 0; }

    void OnPrepareDrag(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

protected:
    explicit Scrollable(ScrollAxis axis);

    // How far it can be scrolled.
    virtual float Limit() const = 0;

    void OnDisabled() override;

    ScrollAxis m_Axis;
    ScrollMotion m_Motion;

private:
    Vec2 m_GrabPoint{};
    int m_Finger = 0;
};

} // namespace Engine
