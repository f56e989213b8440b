#include "battle/core/BattleWorld.h"

#include "battle/core/BattleFrame.h"
#include "engine/host/Seeds.h"
#include "engine/scene/FrameLoop.h"

namespace Gloamrun {
namespace {

// Not a static object, whose destruction at exit could come after that of the things its systems use.
World* battleWorld = nullptr;
bool isInFrameLoop = false;

void JoinFrameLoop()
{
    isInFrameLoop = true;
    FrameLoop::On(FramePhase::Systems).Add(Forever, [] {
        if (battleWorld)
            battleWorld->Update();
    });
    FrameLoop::OnShutDown().Add(Forever, [] { DestroyBattleWorld(); });
}

} // namespace

World& BattleWorld()
{
    if (!battleWorld) {
        battleWorld = new World(Seeds::Next());
        AddBattleSystems(*battleWorld);
        if (!isInFrameLoop)
            JoinFrameLoop();
    }
    return *battleWorld;
}

void DestroyBattleWorld()
{
    delete battleWorld;
    battleWorld = nullptr;
}

} // namespace Gloamrun
