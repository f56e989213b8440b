#pragma once

#include "engine/widgets/Control.h"
#include "engine/widgets/Graphic.h"

namespace Engine {

class Toggle;

// Lets only one of its toggles be on, while it is enabled. Its toggles are those below it and those that name it.
class ToggleGroup final : public Widget {
public:
    bool AllowNone = false;

    std::vector<Toggle*> Toggles() const;
    Toggle* Selected() const;

    FIELDS(AllowNone)
};

class Toggle : public Control, public ClickTarget {
public:
    Toggle() : Control(true) {}

    // Only for a real change. The toggle that a group switches off is heard before the one that went on.
    Signal<bool> OnChanged;

    // The object of this graphic is active while the toggle is on.
    OptionalHandle<Graphic> Mark;

    bool IsOn() const { return m_IsOn; }
    void SetOn(bool isOn) { Set(isOn, true); }
    void SetOnSilently(bool isOn) { Set(isOn, false); }

    ToggleGroup* Group() const;
    void SetGroup(ToggleGroup* group) { m_Group = group; }

    void OnPointerClick(PointerEvent& event) override;

    FIELDS(m_IsOn, Mark, m_Group, m_Interactable, m_ShowsPress, m_ShowsDisabled)

protected:
    void OnEnabled() override;

    bool m_IsOn = false;
    OptionalHandle<ToggleGroup> m_Group;

private:
    void Set(bool isOn, bool notifies);
    void ShowState();
};

} // namespace Engine
