#pragma once

#include "ui/core/Dialog.h"

namespace Gloamrun {

// A hint over the whole screen on where zombies can be dropped. After a second a tap closes it.
class PlacementTipDialog : public Dialog {
public:
    Handle<Button> ExitBtn;
    Handle<Image> Mask;
    Handle<Label> Tip;
    FIELDS(ExitBtn, Mask, Tip)

    void Init();
};

} // namespace Gloamrun
