#include "battle/core/CurrentLevel.h"

namespace Gloamrun {

Tracked& CurrentLevel::ScopeObject()
{
    // Never destroyed, so that it cannot outlast the table of lifetimes at exit.
    static Tracked* const scope = new Tracked;
    return *scope;
}

} // namespace Gloamrun
