#pragma once

#include "engine/core/Math.h"

// The framework is written in the engine's words.
namespace QuorvexFramework {
using namespace Engine;
}
