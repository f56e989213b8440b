#pragma once

#include <string>
#include <vector>

namespace Gloamrun {

// The databases that the common set must hold: their readers do not test for null.
std::vector<std::string> DatabaseNames();

} // namespace Gloamrun
