#pragma once

#include "ui/core/WidgetTypes.h"

namespace Gloamrun {

// Passes on the taps of the button on its object.
class ActionButton : public Component {
public:
    Signal<> OnClick;

protected:
    void OnCreated() override;
};

} // namespace Gloamrun
