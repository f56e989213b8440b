/*
 * Keeps a position counted in items and multiplies it by the item length for the motion that does
 * the moving. Each update steps that motion freely or glides it to a target item, then stores the
 * result and signals a change. Dragging drops the target, and letting go sets a new one when
 * snapping is on.
 */
#include "engine/widgets/Scroller.h"

#include "engine/core/Time.h"
#include "engine/data/Fields.h"

namespace Engine {

REGISTER_TYPES(Scroller);

namespace {

// A finger that leaves faster than this, in units a second, turns the page however little it has moved.
constexpr float FlickSpeed = 400;

} // namespace

void Scroller::SetTotalCount(int count)
{
    m_TotalCount = count;
    if (m_Position > Limit() / ItemLength())
        JumpTo(m_Position);
}

void Scroller::JumpTo(float position)
{
    StopMoving();
    m_Target.reset();
    m_Motion.Position = std::clamp(position * ItemLength(), 0.0f, Limit());
    SetPosition(m_Motion.Position / ItemLength());
}

void Scroller::ScrollTo(int index)
{
    StopMoving();
    m_Target = std::clamp(index, 0, std::max(0, m_TotalCount - 1));
}

float Scroller::ItemLength() const
{
    // At least 1, because positions are divided by it.
    return std::max(1.0f, m_CellSize > 0 ? m_CellSize : GetRect().Size()[Axis()]);
}

float Scroller::Limit() const
{
    return std::max(0.0f, static_cast<float>(m_TotalCount) * ItemLength() - GetRect().Size()[Axis()]);
}

void Scroller::OnEndDrag(PointerEvent& event)
{
    Scrollable::OnEndDrag(event);
    // Still dragging here means that the event belonged to another finger.
    if (!m_Snaps || IsDragging())
        return;
    // Half an item of lean tips the rounding: at 2.1 a fast flick forwards gives 2.6 and so item
    // 3, and one backwards gives 1.6 and so item 2.
    const float lean = std::abs(m_Motion.Velocity) > FlickSpeed ? std::copysign(0.5f, m_Motion.Velocity) : 0;
    ScrollTo(static_cast<int>(std::round(m_Motion.Position / ItemLength() + lean)));
}

void Scroller::OnScroll(PointerEvent& event)
{
    // Counts from a pending target, so quick steps add up instead of starting again from the item
    // in passing.
    if (m_Interactable)
        ScrollTo(m_Target.value_or(static_cast<int>(std::round(m_Position))) + (event.Scroll > 0 ? -1 : 1));
}

void Scroller::OnUpdate()
{
    const float seconds = std::min(Time::RealDelta(), Time::LongestStep);
    // Without a finger the motion restarts from the item position, so a resized view stays at its
    // item: position 2 moves from 200 to 300 when items grow from 100 to 150.
    if (IsDragging())
        m_Target.reset();
    else
        m_Motion.Position = m_Position * ItemLength();
    const float before = m_Motion.Position;

    if (!m_Target)
        m_Motion.Step(seconds, Limit());
    else if (m_Motion.StepTowards(std::min(static_cast<float>(*m_Target) * ItemLength(), Limit()), seconds))
        m_Target.reset();
    if (IsDragging() || m_Motion.Position != before)
        SetPosition(m_Motion.Position / ItemLength());
}

void Scroller::SetPosition(float position)
{
    if (position == m_Position)
        return;
    m_Position = position;
    OnChanged(position);
}

} // namespace Engine
