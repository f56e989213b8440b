/*
 * Names the kinds of unit: zombies, humans and the rest.
 */
#pragma once

#include "engine/core/NamedEnum.h"

namespace Gloamrun {

NAMED_ENUM(UnitType, Zombie, Human, Other);

} // namespace Gloamrun
