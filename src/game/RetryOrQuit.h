#pragma once

#include "engine/scene/FrameLoop.h"
#include "framework/localization/Localize.h"
#include "ui/dialogs/TipDialog.h"

namespace Gloamrun {

// The message box for a server that cannot be reached.
inline void AskRetryOrQuit(TipType type, std::string content, Callback<> retry)
{
    const BtnItem again{Localize("[CenterControlComponent.132c5cdcceb0f1f17c8c088a42959aa4]"), std::move(retry)};
    const BtnItem quit{Localize("[CenterControlComponent.c3992269b4bced00356095dc9c5be6d2]"),
                       {Forever, FrameLoop::RequestQuit}};
    TipDialog::Show(type, std::move(content), {again, quit});
}

} // namespace Gloamrun
