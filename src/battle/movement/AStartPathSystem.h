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

    // Brings both path fields up to this frame's grid and crowd ahead of the update, which then finds them ready.
    // It reads the grid and the spatial hash and writes only the fields.
    void PrepareFields();

private:
    void Update(World& world) override;
    void ReleaseMemory() override;
    void ServeRequests(World& world, bool hasPreparedFields);
    void BuildFields();

    PassableNodes m_PassableNodes;
    // What the player's zombies walk through, and what everyone else does.
    PathField m_FieldAmongHumans;
    PathField m_FieldAmongZombies;
    PathSearch m_SearchOfThread[Jobs::MaxThreads];
    bool m_HasPreparedFields = false;
};

// Makes the path search's fields ready as one job while the target search runs: neither reads what the other writes,
// and the fields are made on one thread anyway. It updates in the frames in which there are requests.
class PathFieldSystem final : public EntitySystem {
public:
    explicit PathFieldSystem(World& world);

private:
    void Update(World&) override { m_Paths.PrepareFields(); }

    AStartPathSystem& m_Paths;
};

} // namespace Gloamrun
