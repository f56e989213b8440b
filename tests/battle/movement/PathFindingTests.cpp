/*
 * Compares the game's path search cell for cell with a plain reference search on random grids,
 * then covers a rounding case and the requests that need no search. A test fills the shared static
 * MapSystem::PathFindingGrid, adds walkers, runs QuadrantSystem and attaches PathFindingParams,
 * which AStartPathSystem answers through the PathPos buffer, PathFollow and the result tags.
 * PlainSearch reads that same grid, so its answer must be worked out after the last change to the
 * grid. Paths are stored end first and start last.
 */
#include "battle/core/MapSystem.h"
#include "battle/core/QuadrantSystem.h"
#include "battle/movement/AStartPathSystem.h"
#include "config/Constant.h"
#include "engine/entities/Transforms.h"
#include "game/support/BattleTest.h"
#include "game/support/TestMap.h"

#include <climits>

namespace Gloamrun {
namespace {

using Cells = std::vector<Int2>;
using Testing::AddWalker;

// A* in its plainest form, with lists that are scanned. The game's search must give exactly its paths.
class PlainSearch {
public:
    // Both arguments are kept by reference, so they must outlive the object, and later changes to
    // them are seen by the next search.
    PlainSearch(const Grid<GridNode>& grid, const Cells& opponents) : m_Grid(grid), m_Opponents(opponents) {}

    // A closed door is passable; a wall is not.
    bool IsWalkable(Int2 cell) const
    {
        const GridNode node = m_Grid.GetGridObject(cell);
        // Either half is enough: a node marked unwalkable still passes while its cost is below 99.
        return node.IsWalkable || node.Cost < 99;
    }

    Cells FindPath(const PathFindingParams& request, Cells path)
    {
        const int lastImproved = Search(request.StartPos, request.EndPos);
        // An end that was never reached has no predecessor. The path then leads to the cell
        // improved last, or stays as it was if the start had no open neighbour and the result is
        // -1.
        const int end = m_Nodes[IndexOf(request.EndPos)].CameFrom != -1 ? IndexOf(request.EndPos) : lastImproved;
        if (!request.Continue)
            path.clear();
        if (end != -1)
            Write(end, request.Continue, path);
        Straighten(path);
        return path;
    }

private:
    struct Node {
        // The highest int lets the first arrival at a cell count as an improvement.
        int GCost = INT_MAX;
        int FCost = 0;
        int CameFrom = -1;
        bool IsClosed = false;
    };

    // Only valid for cells inside the grid: with a width of 10, (-1, 1) would give 9, which is the
    // cell (9, 0).
    int IndexOf(Int2 cell) const { return cell.x + cell.y * m_Grid.Width; }
    Int2 CellOf(int index) const { return {index % m_Grid.Width, index / m_Grid.Width}; }

    static int Estimate(Int2 from, Int2 to)
    {
        // Diagonal steps cover the shorter distance and straight ones the rest: for (5, 2) apart,
        // 14 * 2 + 10 * 3 = 58.
        const Int2 apart = glm::abs(from - to);
        return 14 * std::min(apart.x, apart.y) + 10 * std::abs(apart.x - apart.y);
    }

    int Search(Int2 start, Int2 end)
    {
        m_Nodes.assign(m_Grid.GridArray.size(), {});
        m_Nodes[IndexOf(start)] = {0, Estimate(start, end)};
        std::vector open{IndexOf(start)};
        int lastImproved = -1;
        while (!open.empty()) {
            // Of equal costs the first in the list wins, and the removal below moves the last
            // entry into the gap. Both decide which of several equally cheap paths comes out, so
            // changing either changes the expected paths.
            const auto cheapest = std::min_element(open.begin(), open.end(),
                                                   [&](int a, int b) { return m_Nodes[a].FCost < m_Nodes[b].FCost; });
            const int current = *cheapest;
            if (current == IndexOf(end))
                break;
            *cheapest = open.back();
            open.pop_back();
            m_Nodes[current].IsClosed = true;

            // The order matters for ties, since a later arrival at equal cost is refused. A
            // diagonal step looks only at its target, so it may pass between two walls.
            for (const Int2 offset : Cells{{-1, 0}, {1, 0}, {0, 1}, {0, -1}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}}) {
                const Int2 cell = CellOf(current) + offset;
                if (!m_Grid.Contains(cell) || m_Nodes[IndexOf(cell)].IsClosed || !IsWalkable(cell))
                    continue;
                const int crowd = static_cast<int>(std::count(m_Opponents.begin(), m_Opponents.end(), cell));
                // Each opponent in the target cell adds 5: a diagonal step onto two of them costs
                // 14 + 10 = 24.
                const int cost = m_Nodes[current].GCost + (offset.x != 0 && offset.y != 0 ? 14 : 10) + 5 * crowd;
                if (cost >= m_Nodes[IndexOf(cell)].GCost)
                    continue;
                lastImproved = IndexOf(cell);
                m_Nodes[lastImproved] = {cost, cost + Estimate(cell, end), current};
                // A cell already listed needs no move, because its cost is looked up in m_Nodes at
                // each pick.
                if (std::find(open.begin(), open.end(), lastImproved) == open.end())
                    open.push_back(lastImproved);
            }
        }
        return lastImproved;
    }

    void Write(int end, bool isContinue, Cells& path) const
    {
        if (!isContinue)
            path.push_back(CellOf(end));
        // A continued path keeps the old cells before the joining cell, searching from the old
        // start. For old cells {G, A, S} and end A, {G} stays and A's predecessors follow. If the
        // joining cell is not found, the whole old path stays.
        for (auto index = std::ssize(path) - 1; isContinue && index >= 0; --index) {
            if (path[index] == CellOf(end)) {
                path.resize(index);
                break;
            }
        }
        for (int node = m_Nodes[end].CameFrom; node != -1; node = m_Nodes[node].CameFrom)
            path.push_back(CellOf(node));
    }

    static void Straighten(Cells& path)
    {
        if (path.size() < 3)
            return;
        // A repeated cell gives a zero step, which must not be divided by its length of 0.
        const auto unit = [](Vec2 step) { return step == Vec2{} ? step : step / glm::length(step); };
        Int2 heading = path.back() - path[path.size() - 2];
        // Going from the start towards the end keeps the remaining indices valid after an erase.
        // {(3,0), (2,0), (1,0), (0,0)} loses (1,0), then (2,0), leaving the two corners.
        // Directions are compared as unit vectors because continued paths already hold long steps.
        for (auto index = std::ssize(path) - 3; index >= 0; --index) {
            const Int2 step = path[index + 1] - path[index];
            if (unit(step) == unit(heading))
                path.erase(path.begin() + index + 1);
            else
                heading = step;
        }
    }

    const Grid<GridNode>& m_Grid;
    const Cells& m_Opponents;
    std::vector<Node> m_Nodes;
};

class PathFinding : public Testing::BattleTest {
protected:
    template <class System>
    void Run()
    {
        world.System<System>().Run(world);
        world.Commands().Playback();
    }

    Cells PathOf(Entity unit) const
    {
        Cells cells;
        for (const PathPos step : world.Get<Buffer<PathPos>>(unit))
            cells.push_back(step.Value);
        return cells;
    }

    void SetRandomMap(Int2 size, int wallPercent)
    {
        std::vector<std::string> rows(size.y, std::string(size.x, '.'));
        for (std::string& row : rows) {
            // The second draw happens for blocked cells only: at 30 percent, about 3 in 100 cells
            // become 'D' and 27 become '#'.
            for (char& cell : row)
                cell = random.NextInt(100) >= wallPercent ? '.' : random.NextInt(10) == 0 ? 'D' : '#';
        }
        Testing::SetMap(world, rows);
    }

    Int2 RandomCell(Int2 size) { return {random.NextInt(size.x), random.NextInt(size.y)}; }

    // The fixed seed repeats the same grids on each run, so a reported round can be reproduced.
    JobRandom random{11};
};

TEST_F(PathFinding, GivesThePathsOfAPlainSearchOnRandomGrids)
{
    int arrived = 0, cutShort = 0, failed = 0, continued = 0;
    for (int round = 0; round < 400; ++round) {
        world.DestroyAll();
        const Int2 size = RandomCell(Int2(round % 10 == 0 ? 90 : 25)) + 2;
        SetRandomMap(size, random.NextInt(75));

        Cells cellsOfTeam[2];
        std::vector<Entity> units;
        for (int count = random.NextInt(8, 120); count > 0; --count) {
            const int team = count % 2;
            cellsOfTeam[team].push_back(RandomCell(size));
            units.push_back(AddWalker(world, team, Vec2(cellsOfTeam[team].back()) + 0.5f));
        }
        // At least eight walkers exist, so this only shrinks the list. The others stay in the
        // world as crowd.
        units.resize(8);
        Run<QuadrantSystem>();
        Run<QuadrantSystem>();

        for (const bool isContinue : {false, true}) {
            // The second searches must see a wall built since the first.
            if (isContinue) {
                const Int2 cell = RandomCell(size);
                GridNode wall(cell.x, cell.y);
                wall.IsWalkable = false;
                wall.Cost = Constant::BlockCost;
                MapSystem::PathFindingGrid.SetGridObject(cell.x, cell.y, wall);
            }
            std::vector<std::tuple<Entity, Int2, Cells>> expectations;
            for (const Entity unit : units) {
                const Cells old = PathOf(unit);
                // Ending on a cell of the old path gives a continued search a place to join.
                const Int2 end = old.empty() ? RandomCell(size) : old[random.NextInt(static_cast<int>(old.size()))];
                const PathFindingParams request{RandomCell(size), end, {}, isContinue};
                PlainSearch plain(MapSystem::PathFindingGrid, cellsOfTeam[1 - world.Get<TeamId>(unit).Value]);
                // These requests are answered without a search; a blocked end would even keep its
                // request waiting.
                if (request.IsSamePos() || !plain.IsWalkable(end))
                    continue;
                world.Add(unit, request);
                expectations.emplace_back(unit, end, plain.FindPath(request, old));
            }
            Run<AStartPathSystem>();

            for (const auto& [unit, end, path] : expectations) {
                ASSERT_EQ(PathOf(unit), path) << "round " << round;
                ASSERT_EQ(world.Has<PathFindingFailed>(unit), path.empty());
                // The start is last, so the next node to walk to is at size - 2: 2 for four cells,
                // and -1 for one or none.
                ASSERT_EQ(world.Get<PathFollow>(unit).PathNodeIndex, std::max<int>(-1, std::ssize(path) - 2));
                ++(path.empty() ? failed : isContinue ? continued : path.front() == end ? arrived : cutShort);
            }
            // Another run takes off the result tags, so that an old failure cannot be mistaken for
            // one of the next pass.
            Run<AStartPathSystem>();
        }
    }
    // Guards against grids that would leave one of the branches untested.
    EXPECT_GT(std::min({arrived, cutShort, failed, continued}), 5) << "the grids must show every outcome";
}

// Just left of a cell's border, x minus the origin rounds up to the border itself.
TEST_F(PathFinding, AZombieRoutesRoundTheCellInWhichTheHashCountsHumans)
{
    Testing::SetMap(world, {"..........", "..........", ".........."});
    MapSystem::PathFindingGrid.OriginalPos = {-5, 0, 0};
    // Two are needed: straight on through (4, 1) costs 30 + 2 * 5 = 40, the way round 14 + 14 + 10
    // = 38. With one human, straight on would win at 35.
    for (int count = 0; count < 2; ++count)
        AddWalker(world, 1, {-1e-7f, 1.5f});
    const Entity zombie = AddWalker(world, Constant::PlayerZombieTeamId, {-1.5f, 1.5f});
    Run<QuadrantSystem>();
    Run<QuadrantSystem>();

    world.Add(zombie, PathFindingParams{{3, 1}, {6, 1}});
    Run<AStartPathSystem>();
    EXPECT_EQ(PathOf(zombie), (Cells{{6, 1}, {5, 1}, {4, 0}, {3, 1}}));
}

TEST_F(PathFinding, AnswersRequestsThatNeedNoSearch)
{
    const struct {
        const char* Name;
        Int2 Start, End;
        bool Succeeds, Fails, Waits;
        int PathNodeIndex;
    } cases[] = {
        {"same cell, even a wall", {1, 1}, {1, 1}, true, false, false, 0},
        {"blocked end", {0, 0}, {1, 1}, false, false, true, 7},
        {"end right of the grid", {0, 0}, {3, 0}, false, false, false, 7},
        {"end left of the grid", {0, 0}, {-1, 1}, false, false, false, 7},
        {"start outside", {-5, 40}, {2, 2}, false, true, false, -1},
    };
    Testing::SetMap(world, {"...", ".#.", "..."});
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.Name);
        const Entity unit = AddWalker(world, 0, {0.5f, 0.5f});
        // 7 is a marker: the rows that expect it show that PathFollow was left alone.
        world.Get<PathFollow>(unit).PathNodeIndex = 7;
        world.Add(unit, PathFindingParams{expected.Start, expected.End});
        Run<AStartPathSystem>();
        EXPECT_EQ(world.Has<PathFindingSuccess>(unit), expected.Succeeds);
        EXPECT_EQ(world.Has<PathFindingFailed>(unit), expected.Fails);
        EXPECT_EQ(world.Has<PathFindingParams>(unit), expected.Waits);
        EXPECT_EQ(world.Get<PathFollow>(unit).PathNodeIndex, expected.PathNodeIndex);

        Run<AStartPathSystem>();
        EXPECT_FALSE(world.Has<PathFindingSuccess>(unit) || world.Has<PathFindingFailed>(unit));
    }
}

} // namespace
} // namespace Gloamrun
