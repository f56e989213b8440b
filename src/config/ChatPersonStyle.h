/*
 * Defines the named enumeration of chat person styles.
 */
#pragma once

#include "engine/core/NamedEnum.h"

namespace Gloamrun {

NAMED_ENUM(ChatPersonStyle, Human, Zombie, Girl, Witch);

} // namespace Gloamrun
