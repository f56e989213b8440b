#include "battle/core/CurrentLevel.h"

#include "game/Game.h"
#include "levels/goals/GoalComponent.h"

namespace Gloamrun::CurrentLevel {
namespace {

Tracked& ScopeObject()
{
    // Never destroyed, so that it cannot outlast the table of lifetimes at exit.
    static Tracked* const scope = new Tracked;
    return *scope;
}

} // namespace

const LevelDataConfig* Config()
{
    return Game::Goal ? Game::Goal->LevelDataConfig : nullptr;
}

Owner Scope()
{
    return ScopeObject();
}

void EndScope()
{
    ScopeObject().RenewLifetime();
}

} // namespace Gloamrun::CurrentLevel
