#include "battle/movement/PathSearch.h"

#include "battle/core/GameUtility.h"

namespace Gloamrun {
namespace {

// Their order decides between equally good paths.
constexpr Int2 Neighbors[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}};

constexpr int Unreached = PathField::Impassable;

// Removes the cells in the middle of straight runs.
void Floyd(std::vector<PathPos>& path)
{
    if (path.size() < 3)
        return;
    size_t kept = 1;
    Vec2 heading = GameUtility::DirectionOf(path[1].Value - path[0].Value);
    for (size_t index = 1; index + 1 < path.size(); ++index) {
        const Vec2 nextHeading = GameUtility::DirectionOf(path[index + 1].Value - path[index].Value);
        if (nextHeading != heading)
            path[kept++] = path[index];
        heading = nextHeading;
    }
    path[kept++] = path.back();
    path.resize(kept);
}

} // namespace

void PathSearch::FindPath(const PathField& field, const PathFindingParams& request, std::vector<PathPos>& path)
{
    if (!request.Continue)
        path.clear();
    if (const int endNode = Search(field, request.StartPos, request.EndPos); endNode != NoNode)
        CalcPath(field, endNode, request.Continue, path);
    Floyd(path);
}

// The estimate never falls by more than a step costs, so a node that has left the open list has its lowest cost. One
// comparison therefore turns away closed nodes, walls and worse ways alike.
int PathSearch::Search(const PathField& field, Int2 startCell, Int2 endCell)
{
    ForgetLastSearch(field.NodeCount());
    const int* entryCosts = field.EntryCosts();
    int* gCosts = m_GCosts.data();
    const int stride = field.Stride();
    const int start = field.NodeOf(startCell);
    const int end = field.NodeOf(endCell);

    gCosts[start] = 0;
    m_Arrival[start] = NoArrival;
    m_Reached.push_back(start);
    m_Open.Reset(field.NodeCount(), CalcHCost(startCell, endCell));
    m_Open.Offer(start, CalcHCost(startCell, endCell));

    int lastImproved = NoNode;
    while (!m_Open.IsEmpty()) {
        const int current = m_Open.TakeCheapest();
        if (current == end)
            return end;

        const Int2 cell = field.CellOf(current);
        const int costSoFar = gCosts[current];
#pragma unroll
        for (uint8_t arrival = 0; arrival < std::size(Neighbors); ++arrival) {
            const Int2 offset = Neighbors[arrival];
            const int neighbor = current + offset.x + offset.y * stride;
            const int stepCost = offset.x != 0 && offset.y != 0 ? MOVE_DIAGONAL_COST : MOVE_STRAIGHT_COST;
            const int cost = costSoFar + stepCost + entryCosts[neighbor];
            if (cost >= gCosts[neighbor])
                continue;
            gCosts[neighbor] = cost;
            m_Arrival[neighbor] = arrival;
            m_Reached.push_back(neighbor);
            m_Open.Offer(neighbor, cost + CalcHCost(cell + offset, endCell));
            lastImproved = neighbor;
        }
    }
    return lastImproved;
}

void PathSearch::ForgetLastSearch(int nodeCount)
{
    for (const int node : m_Reached)
        m_GCosts[node] = Unreached;
    m_Reached.clear();
    m_GCosts.resize(nodeCount, Unreached);
    m_Arrival.resize(nodeCount);
}

// A continuing piece takes the place of the old path from the cell at which it meets it.
void PathSearch::CalcPath(const PathField& field, int endNode, bool isContinue, std::vector<PathPos>& path) const
{
    const Int2 endCell = field.CellOf(endNode);
    if (isContinue) {
        const auto meeting =
            std::find_if(path.rbegin(), path.rend(), [endCell](PathPos step) { return step.Value == endCell; });
        if (meeting != path.rend())
            path.erase(meeting.base() - 1, path.end());
    } else {
        path.push_back({endCell});
    }
    for (int node = endNode; m_Arrival[node] != NoArrival;) {
        const Int2 offset = Neighbors[m_Arrival[node]];
        node -= offset.x + offset.y * field.Stride();
        path.push_back({field.CellOf(node)});
    }
}

} // namespace Gloamrun
