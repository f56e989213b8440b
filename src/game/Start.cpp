/*
 * Instantiates the first scene's template, which must exist, and then starts the game.
 */
#include "game/Start.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Template.h"
#include "game/Game.h"

namespace Gloamrun {

void StartGame()
{
    Assets::Require<Template>("FirstScene")->Instantiate();
    Game::Start();
}

} // namespace Gloamrun
