#include "battle/movement/PathField.h"

#include "config/Constant.h"

#include <algorithm>
#include <atomic>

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

// Every node is written once: the border rows whole, and each row of the grid between its two border nodes.
void PathField::ResetRows(const Grid<GridNode>& grid, int firstRow, int endRow, PathField& one, PathField& other)
{
    const int stride = one.m_Stride;
    for (int row = firstRow; row < endRow; ++row) {
        int* costs = one.m_EntryCosts.data() + row * stride;
        int* otherCosts = other.m_EntryCosts.data() + row * stride;
        if (row == 0 || row == one.RowCount() - 1) {
            std::fill_n(costs, stride, Impassable);
            std::fill_n(otherCosts, stride, Impassable);
            continue;
        }
        const GridNode* nodes = grid.GridArray.data() + (row - 1) * grid.Width;
        costs[0] = otherCosts[0] = Impassable;
        for (int x = 0; x < grid.Width; ++x)
            costs[x + 1] = otherCosts[x + 1] = IsPassable(nodes[x]) ? 0 : Impassable;
        costs[grid.Width + 1] = otherCosts[grid.Width + 1] = Impassable;
    }
}

void PathField::AddOpponent(Int2 cell)
{
    std::atomic_ref(m_EntryCosts[NodeOf(cell)]).fetch_add(Constant::UnitCost, std::memory_order_relaxed);
}

} // namespace Gloamrun
