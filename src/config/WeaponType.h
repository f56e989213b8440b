/*
 * Lists the three kinds of weapon as an enum with named values.
 */
#pragma once

#include "engine/core/NamedEnum.h"

namespace Gloamrun {

NAMED_ENUM(WeaponType, Machete, Spear, Gun);

} // namespace Gloamrun
