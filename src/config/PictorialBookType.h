/*
 * Lists the kinds of pictorial book entry, in the order GetPictorialBookTypeLabel expects.
 */
#pragma once

#include "engine/core/NamedEnum.h"

namespace Gloamrun {

NAMED_ENUM(PictorialBookType, Weapon, Unit, Level);

} // namespace Gloamrun
