/*
 * Fades the mask out and the tip in over one second, and keeps the exit button dead until the
 * tip's fade has ended.
 */
#include "ui/dialogs/PlacementTipDialog.h"

#include "ui/core/Screens.h"

namespace Gloamrun {

REGISTER_TYPES(PlacementTipDialog);

namespace {

constexpr float FadeSeconds = 1;
constexpr float TipAlpha = 0.58f;

} // namespace

void PlacementTipDialog::Init()
{
    BindClose(ExitBtn, AudioEnum::None);
    ExitBtn->SetInteractable(false);
    Tweens::Fade(Mask, 0, FadeSeconds);
    Tweens::Fade(Tip, TipAlpha, FadeSeconds).OnEnd(this, [this] { ExitBtn->SetInteractable(true); });
}

} // namespace Gloamrun
