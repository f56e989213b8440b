#pragma once

#include "engine/core/Signal.h"
#include "engine/input/PointerEvent.h"
#include "engine/widgets/Widget.h"

namespace Engine {

struct PaintState;

// A widget that the player operates. One that is not interactable looks it and swallows touches; one that is not
// enabled looks as usual and leaves them to the objects above it.
class Control : public Widget, public PressTarget {
public:
    bool IsInteractable() const { return m_Interactable; }
    void SetInteractable(bool isInteractable) { m_Interactable = isInteractable; }

    // Running, interactable, and not locked by a group.
    bool IsUsable() const;

    // Darkens and shrinks what is drawn, and leaves the colours and scales that scripts see alone.
    void ApplyFeedback(PaintState& state) const;

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;

protected:
    explicit Control(bool showsPress) : m_ShowsPress(showsPress) {}

    void OnDisabled() override;

    bool m_Interactable = true;
    bool m_ShowsPress;
    bool m_ShowsDisabled = true;

private:
    bool m_IsHeld = false;
};

} // namespace Engine
