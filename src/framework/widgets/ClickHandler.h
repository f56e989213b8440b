#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"
#include "framework/Framework.h"
#include "framework/audio/AudioEnum.h"

namespace QuorvexFramework {

// Answers a tap on its object with a sound and a haptic tick.
class ClickHandler : public Component, public ClickTarget {
public:
    AudioEnum Audio = AudioEnum::None;
    bool Feedback = false;

    FIELDS(Audio, Feedback)

    void OnPointerClick(PointerEvent& event) override;
};

} // namespace QuorvexFramework
