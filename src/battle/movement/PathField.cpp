#include "battle/movement/PathField.h"

#include "config/Constant.h"

namespace Gloamrun {

bool PathField::IsPassable(const GridNode& node)
{
    return node.IsWalkable || node.Cost < Constant::BlockCost;
}

void PathField::Reset(const Grid<GridNode>& grid)
{
    m_Stride = grid.Width + 2;
    m_EntryCosts.assign(m_Stride * (grid.Height + 2), Impassable);
    for (int y = 0; y < grid.Height; ++y) {
        const GridNode* nodes = grid.GridArray.data() + y * grid.Width;
        int* costs = m_EntryCosts.data() + NodeOf({0, y});
        for (int x = 0; x < grid.Width; ++x)
            costs[x] = IsPassable(nodes[x]) ? 0 : Impassable;
    }
}

void PathField::AddOpponent(Int2 cell)
{
    m_EntryCosts[NodeOf(cell)] += Constant::UnitCost;
}

} // namespace Gloamrun
