#pragma once

#include "engine/core/NamedEnum.h"

namespace Gloamrun {

// How far a boss has come with its current behaviour.
NAMED_ENUM(LogicStatus, Wait, Running, Finish);

} // namespace Gloamrun
