#pragma once

#include "framework/Framework.h"

// The game is written in the framework's and the engine's words; its own names hide theirs.
namespace Gloamrun {
using namespace Engine;
using namespace QuorvexFramework;
} // namespace Gloamrun
