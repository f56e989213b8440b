#include "game/Start.h"

#include "engine/scene/SceneObject.h"
#include "game/TitleCard.h"

namespace Gloamrun {

void StartGame()
{
    // TODO(wire): instantiate the first scene with the `Game` entry object instead, and delete TitleCard.
    SceneObject::Create("Title").Add<TitleCard>();
}

} // namespace Gloamrun
