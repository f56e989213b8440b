#pragma once

#include "engine/core/Handle.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

struct LevelDataConfig;

// What the simulation knows of the level that is being played. The flow of the game writes it, and a battle without
// any screens may do so too.
class CurrentLevel {
public:
    // Null outside a level.
    static inline const LevelDataConfig* Config = nullptr;
    // The opening story is over and the battle has not been decided.
    static inline bool IsStarted = false;

    // The owner of loads and delayed calls that must not outlast the level.
    static Owner Scope() { return ScopeObject(); }
    static void EndScope() { ScopeObject().RenewLifetime(); }

private:
    static Tracked& ScopeObject();
};

} // namespace Gloamrun
