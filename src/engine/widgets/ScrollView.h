#pragma once

#include "engine/widgets/Scrollable.h"

namespace Engine {

// Slides its content behind the content's parent, the viewport. The content hangs from the viewport's top or left
// edge, and a script may also move it directly.
class ScrollView : public Scrollable {
public:
    ScrollView() : Scrollable(ScrollAxis::Vertical) {}

    Handle<Rect> Content;
    Signal<> OnScrolled;

    // How far the content has moved from its start.
    float Offset() const;
    void SetOffset(float offset);
    float ViewportLength() const { return Content->Parent()->Size()[Axis()]; }

    // (0, 0) shows the content's bottom left corner and (1, 1) its top right one.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void ScrollToStart() { SetOffset(0); }
    void ScrollToEnd();

    std::optional<float> ContentLength(int axis, float width) const override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnScroll(PointerEvent& event) override;

    FIELDS(m_Axis, Content, m_Thumb, m_Interactable)

protected:
    float Limit() const override;
    void OnLateUpdate() override;

    OptionalHandle<Rect> m_Thumb; // Shows the visible share in its parent, and hides when all is visible.

private:
    void MoveContent(float offset);
    void ShowThumb();
};

} // namespace Engine
