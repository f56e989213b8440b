#pragma once

#include "battle/movement/PathSearch.h"
#include "engine/entities/EntitySystem.h"
#include "engine/entities/Jobs.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

// Answers every `PathFindingParams` within the frame: writes the path, removes the request, and tags the entity with
// the outcome for one frame. A request whose end cell is blocked waits until the cell opens.
class AStartPathSystem final : public EntitySystem {
public:
    static int CalcHCost(Int2 a, Int2 b) { return PathSearch::CalcHCost(a, b); }

private:
    void Update(World& world) override;
    void ReleaseMemory() override;
    void ServeRequests(World& world);

    PassableNodes m_PassableNodes;
    // What the player's zombies walk through, and what everyone else does.
    PathField m_FieldAmongHumans;
    PathField m_FieldAmongZombies;
    PathSearch m_SearchOfThread[Jobs::MaxThreads];
};

} // namespace Gloamrun
