/*
 * Lays the grid out with a border one node wide, remembers which nodes can be passed, and starts
 * both sides' entry costs from that.
 */
#include "battle/movement/PathField.h"

#include "config/Constant.h"

namespace Gloamrun {

bool PathField::IsPassable(const GridNode& node)
{
    return node.IsWalkable || node.Cost < Constant::BlockCost;
}

void PathField::Resize(const Grid<GridNode>& grid)
{
    m_Stride = grid.Width + 2;
    m_EntryCosts.resize(m_Stride * (grid.Height + 2));
}

void PassableNodes::Update(const Grid<GridNode>& grid)
{
    if (m_GridStamp == grid.Stamp && m_Stride == grid.Width + 2)
        return;
    m_GridStamp = grid.Stamp;
    m_Stride = grid.Width + 2;
    m_IsPassable.assign(m_Stride * (grid.Height + 2), false);
    for (int y = 0; y < grid.Height; ++y) {
        const GridNode* nodes = grid.GridArray.data() + y * grid.Width;
        // Skips the border row and column, to match `NodeOf`: in a grid 10 wide, cell (0, 0) is
        // node 13.
        uint8_t* isPassable = m_IsPassable.data() + (y + 1) * m_Stride + 1;
        for (int x = 0; x < grid.Width; ++x)
            isPassable[x] = PathField::IsPassable(nodes[x]);
    }
}

void PathField::Reset(const PassableNodes& passable, PathField& one, PathField& other)
{
    // Nothing checks sizes here: `passable` and both fields must already be laid out for the same
    // grid.
    const uint8_t* isPassable = passable.Nodes();
    int* costs = one.m_EntryCosts.data();
    int* otherCosts = other.m_EntryCosts.data();
    for (int node = 0; node < one.NodeCount(); ++node)
        costs[node] = otherCosts[node] = isPassable[node] ? 0 : Impassable;
}

} // namespace Gloamrun
