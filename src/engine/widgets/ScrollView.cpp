/*
 * Scrolls by moving the content's anchored position, which is where the offset is kept; the
 * motion's position is read back from it unless a drag is on. Each late update steps the motion,
 * moves the content and fits the thumb, while SetOffset jumps straight to a clamped place.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/scene/Binding.h"

namespace Engine {

REGISTER_TYPES(ScrollView);

namespace {

constexpr float UnitsPerNotch = 140;
constexpr float SmallestThumb = 0.08f;

} // namespace

float ScrollView::Offset() const
{
    const Vec2 position = Content->AnchoredPosition();
    // The content goes left or up as the offset grows, and y points up.
    return m_Axis == ScrollAxis::Horizontal ? -position.x : position.y;
}

void ScrollView::SetOffset(float offset)
{
    // Limit needs the content's present length, so the layout has to catch up before the clamp.
    Content->RebuildLayout();
    StopMoving();
    m_Motion.Position = std::clamp(offset, 0.0f, Limit());
    MoveContent(m_Motion.Position);
}

Vec2 ScrollView::NormalizedPosition() const
{
    const float share = Limit() > 0 ? Offset() / Limit() : 0;
    return m_Axis == ScrollAxis::Horizontal ? Vec2{share, 1} : Vec2{0, 1 - share};
}

void ScrollView::SetNormalizedPosition(Vec2 position)
{
    Content->RebuildLayout();
    SetOffset(Limit() * (m_Axis == ScrollAxis::Horizontal ? position.x : 1 - position.y));
}

void ScrollView::ScrollToEnd()
{
    SetNormalizedPosition({1, 0});
}

std::optional<float> ScrollView::ContentLength(int axis, float width) const
{
    if (axis != Axis() || !Content)
        return std::nullopt;
    // A viewport 20 narrower and 10 lower than the view has a delta of (-20, -10) and so margins
    // of (20, 10). They come off the width that the content is measured at and are added to the
    // result.
    const Vec2 margins = Content->Parent() == &GetRect() ? Vec2{} : -Content->Parent()->SizeDelta();
    const float contentWidth = width - margins.x + Content->SizeDelta().x;
    return margins[axis] +
           (Content->IsAuto(axis) ? Content->PreferredLength(axis, contentWidth) : Content->Size()[axis]);
}

void ScrollView::OnBeginDrag(PointerEvent& event)
{
    m_Motion.Position = Offset();
    Scrollable::OnBeginDrag(event);
}

void ScrollView::OnScroll(PointerEvent& event)
{
    if (m_Interactable)
        SetOffset(Offset() - event.Scroll * UnitsPerNotch);
}

float ScrollView::Limit() const
{
    return std::max(0.0f, Content->Size()[Axis()] - ViewportLength());
}

void ScrollView::OnLateUpdate()
{
    if (!IsDragging())
        m_Motion.Position = Offset();
    m_Motion.Step(std::min(Time::RealDelta(), Time::LongestStep), Limit());
    MoveContent(m_Motion.Position);
    ShowThumb();
}

void ScrollView::MoveContent(float offset)
{
    if (offset == Offset())
        return;
    Vec2 position = Content->AnchoredPosition();
    position[Axis()] = m_Axis == ScrollAxis::Horizontal ? -offset : offset;
    Content->SetAnchoredPosition(position);
    OnScrolled();
}

void ScrollView::ShowThumb()
{
    if (!m_Thumb)
        return;
    m_Thumb->Object().SetActive(Limit() >= 1);
    // Also keeps the division by Limit() below from meeting 0.
    if (Limit() < 1)
        return;
    const int axis = Axis();
    const float track = m_Thumb->Parent()->Size()[axis];
    // A track of 200 with 300 of 600 in view gives a thumb of 100. At an offset of 150 out of 300
    // it stands at 50, or at -50 when vertical, as it moves down from the top.
    const float length = track * std::max(SmallestThumb, ViewportLength() / Content->Size()[axis]);
    Vec2 size = m_Thumb->SizeDelta();
    Vec2 position = m_Thumb->AnchoredPosition();
    size[axis] = length;
    position[axis] = (track - length) * Clamp01(Offset() / Limit()) * (m_Axis == ScrollAxis::Horizontal ? 1.0f : -1.0f);
    m_Thumb->SetSizeDelta(size);
    m_Thumb->SetAnchoredPosition(position);
}

} // namespace Engine
