/*
 * Maps the pointer's place along the track to a value in the range, and the value back to anchors
 * for the fill and the knob. SetValueSilently rounds, clamps and shows; SetValue adds the signal.
 */
#include "engine/widgets/Slider.h"

#include "engine/scene/Binding.h"

namespace Engine {

REGISTER_TYPES(Slider);

void Slider::SetValue(float value)
{
    const float before = m_Value;
    SetValueSilently(value);
    if (m_Value != before)
        OnChanged(m_Value);
}

void Slider::SetValueSilently(float value)
{
    // Clamped after rounding, so the limits win: 2.7 rounds to 3 and ends at a maximum of 2.5.
    value = std::max(m_Min, std::min(m_WholeNumbers ? std::round(value) : value, m_Max));
    if (value == m_Value)
        return;
    m_Value = value;
    ShowValue();
}

void Slider::SetRange(float min, float max)
{
    m_Min = min;
    m_Max = max;
    SetValue(m_Value);
    // The share can change while the value does not: 5 is half of 0 to 10, but a quarter of 0 to
    // 20.
    ShowValue();
}

void Slider::OnDrag(PointerEvent& event)
{
    const Rect& track = m_Knob ? *m_Knob->Parent() : GetRect();
    if (IsUsable() && track.Size().x > 0)
        SetValue(Lerp(m_Min, m_Max, (track.ScreenToLocal(event.Position).x - track.Area().Min.x) / track.Size().x));
}

void Slider::OnEnabled()
{
    Control::OnEnabled();
    ShowValue();
}

void Slider::ShowValue()
{
    // An empty range shows a share of 0 instead of dividing by zero.
    const float share = m_Max > m_Min ? Clamp01((m_Value - m_Min) / (m_Max - m_Min)) : 0;
    if (m_Fill)
        m_Fill->SetAnchors({0, m_Fill->AnchorMin().y}, {share, m_Fill->AnchorMax().y});
    if (m_Knob)
        m_Knob->SetAnchors({share, m_Knob->AnchorMin().y}, {share, m_Knob->AnchorMax().y});
}

} // namespace Engine
