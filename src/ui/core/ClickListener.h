#pragma once

#include "engine/input/PointerEvent.h"
#include "ui/core/WidgetTypes.h"

namespace Gloamrun {

// Lets a story wait for a tap on its object. Each subscription hears the next tap only.
class ClickListener : public Component, public ClickTarget {
public:
    Signal<> ClickCallback;

    void OnPointerClick(PointerEvent& event) override;
};

} // namespace Gloamrun
