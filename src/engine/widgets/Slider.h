#pragma once

#include "engine/widgets/Control.h"

namespace Engine {

// Picks a number by dragging from left to right. The fill and the knob travel across their parents' rectangles.
class Slider : public Control, public DragTarget {
public:
    Slider() : Control(false) {}

    // Only for a real change.
    Signal<float> OnChanged;

    float Value() const { return m_Value; }
    void SetValue(float value);
    void SetValueSilently(float value);

    float Min() const { return m_Min; }
    float Max() const { return m_Max; }
    void SetRange(float min, float max);

    void OnPointerDown(PointerEvent& event) override { OnDrag(event); }
    void OnDrag(PointerEvent& event) override;

    FIELDS(m_Value, m_Min, m_Max, m_WholeNumbers, m_Fill, m_Knob, m_Interactable, m_ShowsDisabled)

protected:
    void OnEnabled() override;

    float m_Value = 0;
    float m_Min = 0;
    float m_Max = 1;
    bool m_WholeNumbers = false;
    OptionalHandle<Rect> m_Fill;
    OptionalHandle<Rect> m_Knob;

private:
    void ShowValue();
};

} // namespace Engine
