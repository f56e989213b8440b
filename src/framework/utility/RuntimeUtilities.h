#pragma once

#include "framework/utility/Coroutine.h"
#include "framework/utility/MD5.h"
#include "framework/utility/Platform.h"
#include "framework/utility/Text.h"

// The helpers that saving and the cloud save use.
namespace QuorvexFramework::RuntimeUtilities {

namespace MD5 = Utility::MD5;
namespace Platform = Utility::Platform;
namespace Text = Utility::Text;
namespace WaitFor = Utility::WaitFor;

// Its keys are apart from those of `Utility::Coroutine`.
class Coroutine : public RoutineRunner<Coroutine> {};

namespace Path {

// The folder of the player's own files.
std::string GetProtectPath();

} // namespace Path
} // namespace QuorvexFramework::RuntimeUtilities
