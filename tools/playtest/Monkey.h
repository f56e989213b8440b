#pragma once

#include <cstdint>

namespace Playtest {

class Session;

// Makes random touches, most of them on controls. One seed gives one sequence.
void PlayMonkey(Session& session, int touches, uint32_t seed);

} // namespace Playtest
