/*
 * Declares the currencies; GetCurrencyTypeLabel picks its text keys by their order here.
 */
#pragma once

#include "engine/core/NamedEnum.h"

namespace Gloamrun {

NAMED_ENUM(CurrencyType, Energy, Blood, Brain, Money, Inspiration, BiologicalMaterial, BuildingMaterial, Stardust,
           Diamond);

} // namespace Gloamrun
