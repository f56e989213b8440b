#pragma once

#include "config/GoalReward.h"
#include "ui/core/Screens.h"

namespace Gloamrun {

// Greys a buy button and reddens its price when the player cannot pay it. The button still works, so that the
// purchase can say what is missing.
void ShowPayable(Button& buy, Label& cost, const CurrencyReward& price);

} // namespace Gloamrun
