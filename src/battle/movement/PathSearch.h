#pragma once

#include "battle/movement/OpenList.h"
#include "battle/movement/PathComponents.h"
#include "battle/movement/PathField.h"

#include <cstdint>

namespace Gloamrun {

// A* over a path field, with the scratch memory of one thread. A search touches only the nodes that it reaches.
class alignas(64) PathSearch {
public:
    static constexpr int MOVE_STRAIGHT_COST = 10;
    static constexpr int MOVE_DIAGONAL_COST = 14;

    // The cost of the way between two cells on open ground.
    static int CalcHCost(Int2 a, Int2 b)
    {
        const int dx = std::abs(a.x - b.x);
        const int dy = std::abs(a.y - b.y);
        return MOVE_DIAGONAL_COST * std::min(dx, dy) + MOVE_STRAIGHT_COST * std::abs(dx - dy);
    }

    // Replaces or continues `path`, end first and with only the ends of its straight runs. When the end cannot be
    // reached, the path leads to where the search last made progress. Both cells lie in the grid, and differ.
    void FindPath(const PathField& field, const PathFindingParams& request, std::vector<PathPos>& path);

private:
    static constexpr int NoNode = -1;
    // The start was not entered from a neighbour.
    static constexpr uint8_t NoArrival = 8;

    // Gives the node that the path leads to, or `NoNode` when the start is walled in.
    int Search(const PathField& field, Int2 startCell, Int2 endCell);
    void ForgetLastSearch(int nodeCount);
    void CalcPath(const PathField& field, int endNode, bool isContinue, std::vector<PathPos>& path) const;

    std::vector<int> m_GCosts;
    // The neighbour through which each node was entered, as an index into the neighbours' offsets: a byte in place of
    // the node itself keeps a large map's scratch within the cache.
    std::vector<uint8_t> m_Arrival;
    std::vector<int> m_Reached;
    OpenList m_Open;
};

} // namespace Gloamrun
