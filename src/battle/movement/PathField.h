#pragma once

#include "battle/core/Grid.h"
#include "config/Constant.h"

#include <cstdint>
#include <vector>

namespace Gloamrun {

// The nodes of a path field that a path may pass, border included: the part of the fields that only the grid's cells
// decide, and that is worked out again only when one of them changes.
class PassableNodes {
public:
    void Update(const Grid<GridNode>& grid);
    // Row by row, as the fields lay them out.
    const uint8_t* Nodes() const { return m_IsPassable.data(); }

private:
    static constexpr uint64_t NoGrid = UINT64_MAX;

    uint64_t m_GridStamp = NoGrid;
    int m_Stride = 0;
    std::vector<uint8_t> m_IsPassable;
};

// What it costs one side to enter each cell in this frame, on top of the step itself. A border of blocked nodes round
// the grid spares the search its range checks.
class PathField {
public:
    // Dearer than any path, and still safe to add to.
    static constexpr int Impassable = 1 << 30;

    // Paths lead through closed doors, so that a horde finds the door that it has to break.
    static bool IsPassable(const GridNode& node);

    // Starting two fields over from the grid, without any crowd: `Resize` both first, then `Reset` them from the
    // grid's passable nodes.
    void Resize(const Grid<GridNode>& grid);
    static void Reset(const PassableNodes& passable, PathField& one, PathField& other);
    // A unit of the other side stands in this cell of the grid.
    void AddOpponent(Int2 cell) { m_EntryCosts[NodeOf(cell)] += Constant::UnitCost; }

    int Stride() const { return m_Stride; }
    int NodeCount() const { return static_cast<int>(m_EntryCosts.size()); }
    int NodeOf(Int2 cell) const { return cell.x + 1 + (cell.y + 1) * m_Stride; }
    Int2 CellOf(int node) const { return {node % m_Stride - 1, node / m_Stride - 1}; }
    const int* EntryCosts() const { return m_EntryCosts.data(); }

private:
    int m_Stride = 0;
    std::vector<int> m_EntryCosts;
};

} // namespace Gloamrun
