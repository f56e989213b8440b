#pragma once

#include "engine/input/PointerEvent.h"
#include "ui/core/WidgetTypes.h"

namespace Gloamrun {

// A button that tells of every frame in which it has been held for a while, and of the release. Sliding off it lets
// go without a click.
class HoldButton : public Component, public PressTarget, public HoverTarget {
public:
    float PressDurationTime = 0.3f;
    FIELDS(PressDurationTime)

    Signal<> OnPress;
    Signal<> OnClick;
    // Whether it reacts at all.
    bool Interactable = true;

    bool IsDown() const { return m_IsDown; }
    void SetDown(bool isDown);

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerExit(PointerEvent& event) override;

protected:
    virtual void Redraw() = 0;
    void OnUpdate() override;
    void OnDisabled() override { SetDown(false); }

private:
    bool m_IsDown = false;
    float m_DownTime = 0;
};

} // namespace Gloamrun
