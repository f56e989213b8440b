/*
 * Carries one finger's drag into the shared motion: grabbed at the start, pulled on each move, and
 * released at the end or on disabling. Subclasses supply the limit and move what is shown.
 */
#include "engine/widgets/Scrollable.h"

#include "engine/input/Pointers.h"

namespace Engine {

Scrollable::Scrollable(ScrollAxis axis) : Control(false), m_Axis(axis)
{
    m_ShowsDisabled = false;
}

void Scrollable::OnPrepareDrag(PointerEvent&)
{
    StopMoving();
}

void Scrollable::OnBeginDrag(PointerEvent& event)
{
    const Vec2 way = glm::abs(event.Position - event.PressPosition);
    SceneObject* outer = Pointers::FindHandler(Object().Parent(), PointerAction::BeginDrag);
    // With a vertical axis, a move of 12 across and 5 along goes to the outer handler; a tie stays
    // here.
    if (outer && way[Axis()] < way[1 - Axis()]) {
        event.Dragged = outer;
        Pointers::Send(outer, PointerAction::BeginDrag, event);
    } else if (m_Interactable && !IsDragging()) {
        m_Finger = event.Finger;
        // Taken from where the finger was before this event's movement, so that this movement
        // counts in the pull.
        m_GrabPoint = GetRect().ScreenToLocal(event.Position - event.Delta);
        m_Motion.Grab(Limit());
    }
}

void Scrollable::OnDrag(PointerEvent& event)
{
    if (!IsDragging() || event.Finger != m_Finger)
        return;
    const Vec2 way = GetRect().ScreenToLocal(event.Position) - m_GrabPoint;
    // A finger that moves left, or towards larger y, gives a positive pull.
    m_Motion.Pull(m_Axis == ScrollAxis::Horizontal ? -way.x : way.y, Limit());
}

void Scrollable::OnEndDrag(PointerEvent& event)
{
    if (event.Finger == m_Finger)
        m_Motion.Release();
}

void Scrollable::OnDisabled()
{
    Control::OnDisabled();
    m_Motion.Release();
    StopMoving();
}

} // namespace Engine
