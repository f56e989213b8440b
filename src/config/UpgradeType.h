#pragma once

#include "engine/core/NamedEnum.h"

namespace Gloamrun {

// The tab of the upgrade store that lists a line, or `Building` for the lines of the base.
NAMED_ENUM(UpgradeType, Ability, Physique, Skill, Building);

} // namespace Gloamrun
