#pragma once

#include "engine/core/NamedEnum.h"

namespace Gloamrun {

// The moments of a level at which a list of story events runs.
NAMED_ENUM(TriggerTime, OnSelect, OnEnter, OnExit, OnLevelComplete, OnLevelFailed, OnLevelCompleteExit,
           OnLevelFailedExit, OnLevelFirstComplete, OnEnterMap);

} // namespace Gloamrun
