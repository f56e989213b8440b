#pragma once

#include "engine/widgets/Scrollable.h"

namespace Engine {

// Turns drags into a fractional position among a number of items: at 1.5 the view starts halfway through the second.
class Scroller : public Scrollable {
public:
    Scroller() : Scrollable(ScrollAxis::Horizontal) {}

    Signal<float> OnChanged;

    int TotalCount() const { return m_TotalCount; }
    void SetTotalCount(int count);

    float Position() const { return m_Position; }
    void JumpTo(float position);
    // Glides there.
    void ScrollTo(int index);

    // The length of one item: the cell size, or without one the whole rectangle's.
    float ItemLength() const;

    void OnEndDrag(PointerEvent& event) override;
    void OnScroll(PointerEvent& event) override;

    FIELDS(m_Axis, m_CellSize, m_Snaps, m_Interactable)

protected:
    float Limit() const override;
    void OnUpdate() override;

    float m_CellSize = 0;
    bool m_Snaps = true; // Comes to rest on whole items.

private:
    void SetPosition(float position);

    int m_TotalCount = 0;
    float m_Position = 0;
    std::optional<int> m_Target;
};

} // namespace Engine
