#include "battle/movement/PathField.h"

#include "config/Constant.h"

#include <algorithm>
#include <atomic>

namespace Gloamrun {

bool PathField::IsPassable(const GridNode& node)
{
    return node.IsWalkable || node.Cost < Constant::BlockCost;
}

void PathField::Reset(const Grid<GridNode>& grid)
{
    Resize(grid);
    ResetRows(grid, 0, RowCount());
}

void PathField::Resize(const Grid<GridNode>& grid)
{
    m_Stride = grid.Width + 2;
    m_EntryCosts.resize(m_Stride * (grid.Height + 2));
}

// Every node is written once: the border rows whole, and each row of the grid between its two border nodes.
void PathField::ResetRows(const Grid<GridNode>& grid, int firstRow, int endRow)
{
    for (int row = firstRow; row < endRow; ++row) {
        int* costs = m_EntryCosts.data() + row * m_Stride;
        if (row == 0 || row == RowCount() - 1) {
            std::fill_n(costs, m_Stride, Impassable);
            continue;
        }
        const GridNode* nodes = grid.GridArray.data() + (row - 1) * grid.Width;
        costs[0] = Impassable;
        for (int x = 0; x < grid.Width; ++x)
            costs[x + 1] = IsPassable(nodes[x]) ? 0 : Impassable;
        costs[grid.Width + 1] = Impassable;
    }
}

void PathField::CopyRows(const PathField& source, int firstRow, int endRow)
{
    std::copy(source.m_EntryCosts.begin() + firstRow * m_Stride, source.m_EntryCosts.begin() + endRow * m_Stride,
              m_EntryCosts.begin() + firstRow * m_Stride);
}

void PathField::AddOpponent(Int2 cell)
{
    std::atomic_ref(m_EntryCosts[NodeOf(cell)]).fetch_add(Constant::UnitCost, std::memory_order_relaxed);
}

} // namespace Gloamrun
