/*
 * Defines named enumerations for achievement kinds and trophy grades.
 */
#pragma once

#include "engine/core/NamedEnum.h"

namespace Gloamrun {

NAMED_ENUM(AchievementType, MemorialDay, Collection);
NAMED_ENUM(AchievementTrophyType, Bronze, Silver, Gold);

} // namespace Gloamrun
