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

void PassableNodes::Update(const Grid<GridNode>& grid)
{
    if (m_GridStamp == grid.Stamp && m_Stride == grid.Width + 2)
        return;
    m_GridStamp = grid.Stamp;
    m_Stride = grid.Width + 2;
    m_IsPassable.assign(m_Stride * (grid.Height + 2), false);
    for (int y = 0; y < grid.Height; ++y) {
        const GridNode* nodes = grid.GridArray.data() + y * grid.Width;
        uint8_t* isPassable = m_IsPassable.data() + (y + 1) * m_Stride + 1;
        for (int x = 0; x < grid.Width; ++x)
            isPassable[x] = PathField::IsPassable(nodes[x]);
    }
}

void PathField::ResetRows(const PassableNodes& passable, int firstRow, int endRow, PathField& one, PathField& other)
{
    const int stride = one.m_Stride;
    for (int row = firstRow; row < endRow; ++row) {
        const uint8_t* isPassable = passable.Row(row);
        int* costs = one.m_EntryCosts.data() + row * stride;
        int* otherCosts = other.m_EntryCosts.data() + row * stride;
        for (int x = 0; x < stride; ++x)
            costs[x] = otherCosts[x] = isPassable[x] ? 0 : Impassable;
    }
}

void PathField::AddOpponent(Int2 cell)
{
    std::atomic_ref(m_EntryCosts[NodeOf(cell)]).fetch_add(Constant::UnitCost, std::memory_order_relaxed);
}

} // namespace Gloamrun
