/*
 * Hides the lamp row below level 1; a level just begun lights its lamp too, so 1.5 lights two.
 */
#include "ui/hud/AlertIndicator.h"

#include "ui/core/Screens.h"

namespace Gloamrun {

REGISTER_TYPES(AlertIndicator);

void AlertIndicator::Refresh()
{
    Object().SetActive(Value >= 1);
    for (size_t step = 0; step < Indicator.size(); ++step)
        Indicator[step]->SetSprite(Value > static_cast<float>(step) ? Lit : Unlit);
}

} // namespace Gloamrun
