#pragma once

#include "engine/widgets/Control.h"

namespace Engine {

class Button : public Control, public ClickTarget {
public:
    Button() : Control(true) {}

    // Raising it from code runs the listeners whatever the button's state.
    Signal<> OnClick;

    // What a tap does: nothing unless the button is usable.
    void Press();

    void OnPointerClick(PointerEvent&) override { Press(); }

    FIELDS(m_Interactable, m_ShowsPress, m_ShowsDisabled)
};

} // namespace Engine
