#pragma once

#include "battle/core/Grid.h"
#include "engine/entities/EntitySystem.h"

namespace Gloamrun {

// Keeps the grids of the current level for as long as the world lives. Any job may read them; only the main thread
// changes them. Between levels they are empty.
class MapSystem final : public EntitySystem {
public:
    ~MapSystem() override
    {
        DisposePathFindingGrid();
        DisposeWallGrid();
    }

    static void SetPathFindingGrid(const Grid<GridNode>& grid)
    {
        PathFindingGrid = grid;
        MapSize = grid.GetArea();
    }
    static void SetWallGrid(const Grid<GridNode>& grid) { WallGrid = grid; }
    static void DisposePathFindingGrid() { PathFindingGrid.Dispose(); }
    static void DisposeWallGrid() { WallGrid.Dispose(); }

    // Where units may walk.
    static inline Grid<GridNode> PathFindingGrid;
    // Where sight and bullets pass.
    static inline Grid<GridNode> WallGrid;
    // The level map's rectangle: vehicles wrap round it and bullets end at it. It is the path-finding grid's until
    // the map says otherwise.
    static inline Box MapSize;

private:
    void Update(World&) override {}
};

} // namespace Gloamrun
