#include "engine/widgets/Control.h"

#include "engine/widgets/Graphic.h"
#include "engine/widgets/WidgetGroup.h"

namespace Engine {
namespace {

constexpr Color PressedTint{0.82f, 0.82f, 0.82f, 1};
constexpr Color DisabledTint{0.66f, 0.66f, 0.68f, 1};

// A pressed control's longer side loses this many units, so that small and large ones seem to sink alike.
constexpr float PressedShrink = 12;

} // namespace

bool Control::IsUsable() const
{
    return IsRunning() && m_Interactable && WidgetGroup::EffectOn(&Object()).Interactable;
}

void Control::ApplyFeedback(PaintState& state) const
{
    if (!m_Interactable && m_ShowsDisabled && !state.IsDisabled) {
        state.IsDisabled = true;
        state.Tint = state.Tint * DisabledTint;
    } else if (m_IsHeld && m_ShowsPress) {
        const Box area = GetRect().Area();
        const float scale = 1 - PressedShrink / std::max({area.Size().x, area.Size().y, 10 * PressedShrink});
        state.ToCanvas = state.ToCanvas * Affine::From(area.Center() * (1 - scale), 0, Vec2(scale));
        state.Tint = state.Tint * PressedTint;
    }
}

void Control::OnPointerDown(PointerEvent&)
{
    m_IsHeld = IsUsable();
}

void Control::OnPointerUp(PointerEvent&)
{
    m_IsHeld = false;
}

void Control::OnDisabled()
{
    Widget::OnDisabled();
    m_IsHeld = false;
}

} // namespace Engine
