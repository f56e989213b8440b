#pragma once

namespace Gloamrun {

// A tower that the level's scripts keep watch on.
struct ElectricShockTower {};

} // namespace Gloamrun
