/*
 * Checks the structures that answer who is near a place: the map grid, the map from cell keys to
 * entries, and the hash of units built on them with its searches. The container tests refill the
 * same maps with growing and shrinking counts and compare them with a simple reference, so
 * leftovers of an earlier filling would show. The hash tests place entities, run the quadrant
 * system and read its static results. A change to an entity is therefore visible only after
 * another indexing run.
 */
#include "battle/core/DeathComponents.h"
#include "battle/core/RingSearch.h"
#include "battle/core/TargetComponents.h"
#include "engine/entities/Transforms.h"
#include "game/support/BattleTest.h"
#include "game/support/TestMap.h"

#include <algorithm>
#include <map>
#include <optional>

namespace Gloamrun {
namespace {

using Testing::AddWalker;

class SpatialHash : public Testing::BattleTest {
protected:
    // Two updates are the default because a unit is listed from its second one. The commands are
    // played back after each run, so what the first run queued is in place for the second.
    void Index(int updates = 2)
    {
        for (int update = 0; update < updates; ++update) {
            world.System<QuadrantSystem>().Run(world);
            world.Commands().Playback();
        }
    }

    // Returns a view into the shared map and not a copy, so it should be read before the next
    // indexing.
    static std::span<const QuadrantData> InCell(Vec2 position)
    {
        return QuadrantSystem::EntityNativeMultiHashMap.At(QuadrantSystem::GetStandardPosHashMapKey(position));
    }
};

TEST(MapGrid, ReadsAsBlockedOutsideAndOnceFreed)
{
    Grid<GridNode> grid(10, 10, 1, {-4, 2, 0}, [](const auto&, int x, int y) { return GridNode(x, y); });
    // The origin is (-4, 2), so x -4.5 lies half a cell outside and must round down to -1. Cutting
    // off the fraction would give cell 0, which is inside.
    EXPECT_EQ(grid.GetXY({-4.5f, 3}), Int2(-1, 1));
    EXPECT_FALSE(grid.GetGridObject(-1, 1).IsWalkable);
    EXPECT_EQ(grid.GetGridObjectAt({-0.5f, 9}).Y, 7);
    // Takes cell numbers and not a world position: -3 is raised to 0 and 99 lowered to 9.
    EXPECT_EQ(grid.ValidateGridPosition({-3, 99}), Int2(0, 9));
    // Cell (4, 0) spans x 0 to 1 and y 2 to 3 in the world. The x on its border is moved in by
    // 0.01, while y, already inside, and z stay as they are.
    EXPECT_EQ(grid.MakePosInCell({4, 0}, {0, 2.5f, 7}), Vec3(0.01f, 2.5f, 7));

    grid.Dispose();
    EXPECT_FALSE(grid.GetGridObject(0, 0).IsWalkable);
}

TEST(CellMap, KeepsTheOrderUnderEachKeyAsItGrowsAndShrinks)
{
    CellMap<int> map;
    JobRandom random(5);
    // The same map is refilled each time, so entries of a larger filling must not survive into a
    // smaller or empty one.
    for (const int count : {0, 1, 700, 3, 4000, 0}) {
        std::map<int, std::vector<int>> expected;
        for (int entry = 0; entry < count; ++entry) {
            const int key = random.NextInt(-300, 300);
            map.Add(key, entry);
            expected[key].push_back(entry);
        }
        map.Build();
        // Reaches beyond the keys that can occur, so absent keys are asked for too and must give
        // an empty list.
        for (int key = -310; key < 310; ++key)
            ASSERT_EQ(std::vector<int>(map.At(key).begin(), map.At(key).end()), expected[key]) << count;
    }
}

// Sorted at once and placed in pieces, with some entries left out, the map equals one filled entry by entry.
TEST(CellMap, PlacedInPiecesEqualsOneAddedEntryByEntry)
{
    CellMap<int> added;
    CellMap<int> placed;
    CellMap<int> placedAll;
    JobRandom random(9);
    for (const int count : {0, 5, 1500, 40}) {
        std::vector<int> keys(count);
        for (int& key : keys)
            key = random.NextInt(-40, 40);
        // An empty optional leaves the entry out of the map, while a key function that returns a
        // plain number, as below, keeps every entry.
        const auto keyIfEven = [&](size_t number) {
            return keys[number] % 2 == 0 ? std::optional(keys[number]) : std::nullopt;
        };
        const auto keyOf = [&](size_t number) { return keys[number]; };
        const auto entryOf = [](size_t number) { return static_cast<int>(number); };
        for (int number = 0; number < count; ++number) {
            if (keys[number] % 2 == 0)
                added.Add(keys[number], number);
        }
        added.Build();
        placed.SortFrom(keys.size(), keyIfEven);
        placedAll.SortFrom(keys.size(), keyOf);
        // The last piece may run past the end, for instance 35 to 42 when there are 40 entries,
        // and the surplus numbers must be ignored.
        for (size_t begin = 0; begin < keys.size(); begin += 7) {
            placed.PlaceFrom(begin, begin + 7, entryOf);
            placedAll.PlaceFrom(begin, begin + 7, entryOf);
        }

        ASSERT_TRUE(std::ranges::equal(placed.Entries(), added.Entries())) << count;
        for (int key = -41; key < 41; ++key) {
            ASSERT_TRUE(std::ranges::equal(placed.At(key), added.At(key))) << key;
            const std::span<const int> all = placedAll.At(key);
            ASSERT_EQ(all.size(), static_cast<size_t>(std::ranges::count(keys, key))) << key;
            // Each entry is its own number, so ascending entries mean that the original order was
            // kept under the key.
            ASSERT_TRUE(std::ranges::is_sorted(all)) << key;
        }
    }
}

// A map of the first numbers that shares another's sort lists each cell as one that sorted those numbers alone, also
// when the table grows or shrinks between fillings, and for keys that only the later numbers have.
TEST(CellMap, OneOfTheFirstNumbersEqualsOneSortedAlone)
{
    CellMap<int> full;
    LeadingCellMap<int> leading;
    CellMap<int> alone;
    JobRandom random(3);
    for (const auto& [count, leadingCount] : {std::pair{0, 0}, {9, 9}, {1200, 1000}, {40, 0}, {3000, 2900}, {6, 2}}) {
        std::vector<int> keys(count);
        // The later numbers draw from a wider range, so some keys beyond 60 belong to them alone
        // and must come out empty in the leading map.
        for (int number = 0; number < count; ++number)
            keys[number] = number < leadingCount ? random.NextInt(-60, 60) : random.NextInt(-80, 80);
        const auto keyOf = [&](size_t number) { return keys[number]; };
        // Makes an entry differ from its number, so a map that stored the number instead would be
        // found out.
        const auto entryOf = [](size_t number) { return static_cast<int>(number) * 3 + 1; };
        full.SortFrom(keys.size(), keyOf);
        // Builds on the sort of the full map, so that one has to be sorted first.
        leading.SortAfter(full, leadingCount, keyOf);
        alone.SortFrom(leadingCount, keyOf);
        for (size_t begin = 0; begin < keys.size(); begin += 64) {
            full.PlaceFrom(begin, begin + 64, entryOf);
            // Gets the same pieces as the full map, including those beyond the leading count,
            // which must add nothing.
            leading.PlaceFrom(begin, begin + 64, entryOf);
        }
        alone.PlaceFrom(0, leadingCount, entryOf);
        for (int key = -81; key < 81; ++key)
            ASSERT_TRUE(std::ranges::equal(leading.At(key), alone.At(key))) << count << " " << key;
    }
}

TEST_F(SpatialHash, HoldsAUnitFromItsSecondUpdateUntilItDies)
{
    // Cell (-1, 4). The negative x matters: -0.1 is in the same cell but 0.1 is not, though
    // cutting off the fraction would put them all in cell 0.
    const Entity human = AddWalker(world, 1, {-0.5f, 4.9f});
    Index(1);
    EXPECT_TRUE(InCell({-0.5f, 4.9f}).empty());

    Index(1);
    ASSERT_EQ(InCell({-0.1f, 4}).size(), 1u);
    EXPECT_EQ(InCell({-0.1f, 4})[0].AtkWeight, 2);
    EXPECT_TRUE(InCell({0.1f, 4}).empty());
    EXPECT_EQ(QuadrantSystem::QuadrantsHostileTo(0), nullptr) << "nobody of the team is in the hash";
    ASSERT_NE(QuadrantSystem::QuadrantsHostileTo(1), nullptr);
    // The map for team 1 exists because the human is of that team, but he is not hostile to
    // himself.
    EXPECT_TRUE(QuadrantSystem::QuadrantsHostileTo(1)->At(-1).empty());

    world.Add<Target>(human);
    Index(1);
    // Having a target raises the weight from 2 to 3, and the entry already in the hash picks that
    // up at the next update.
    EXPECT_EQ(InCell({-0.1f, 4})[0].AtkWeight, 3);

    world.Add<Dead>(human);
    Index(1);
    EXPECT_TRUE(InCell({-0.1f, 4}).empty());
}

TEST_F(SpatialHash, FilesADoorWhereItStandsAndMeasuresFromItsAttackPoint)
{
    world.Create(DoorData{.AttackWorldPos = {2, 1, 0}}, WorldTransform::At({2.5f, 2.5f, 0}), TeamId{1}, RotationData{},
                 BoundsData{BoundsType::Box, 0, {8, 2}, {0.5f, 0}});
    Index();
    ASSERT_EQ(InCell({2, 2}).size(), 1u);
    const QuadrantData& door = InCell({2, 2})[0];
    EXPECT_EQ(door.AtkWeight, 1);
    // The point is 1 away from the attack point (2, 1), but about 2.5 from the doorway (2.5, 2.5)
    // where the door is filed.
    EXPECT_FLOAT_EQ(door.Distance({2, 0}), 1);
    EXPECT_FLOAT_EQ(door.Distance({9, 7}), 5);
    EXPECT_FLOAT_EQ(door.Distance({4.5f, 3}), 1.5f);
}

TEST_F(SpatialHash, ForbidsDeployingInABuildingThatHoldsEnemies)
{
    world.Create(BuildingData{.XMin = 0, .XMax = 4, .YMin = 0, .YMax = 4});
    Testing::SetOpenMap(world, 10, 10);
    const Entity human = AddWalker(world, 3, {1, 1});
    Index();
    // The human stands at (1, 1), so his presence bars the whole building and not just the cell he
    // is in.
    EXPECT_FALSE(QuadrantSystem::IsBuildingCanDeployUnit({3, 3, 0}));
    EXPECT_TRUE(QuadrantSystem::IsBuildingCanDeployUnit({5, 3, 0}));

    world.Get<TeamId>(human).Value = 0;
    Index();
    EXPECT_TRUE(QuadrantSystem::IsBuildingCanDeployUnit({3, 3, 0}));
    // He still belongs to the building after changing teams, so it was his team and not his
    // absence that lifted the ban.
    EXPECT_TRUE(world.Get<BelongBuilding>(human).Building);
}

TEST_F(SpatialHash, RingSearchMeetsNearRingsFirstAndSeesNothingBehindWalls)
{
    Testing::SetMap(world, {".......", ".......", "....#..", ".......", "......."});
    const Entity far = AddWalker(world, 1, {1.5f, 2.5f});
    const Entity near = AddWalker(world, 1, {3.5f, 3.5f});
    const Entity farRight = AddWalker(world, 1, {5.5f, 2.5f});
    // About 3.4 away, so outside the radius of 3 although its cell lies within the rings searched.
    // It must not be found.
    AddWalker(world, 1, {1.1f, 0.1f});
    const Entity self = AddWalker(world, 0, {3.5f, 2.5f});
    Index();

    std::vector<Entity> found;
    RingSearch::ForEachWithin({3.5f, 2.5f}, 3, [&](const QuadrantData& unit) { found.push_back(unit.Entity); });
    // Sorted by ring: the unit at the centre, one cell away, then two cells. The last one stands
    // beyond the wall in cell (4, 2) and is found all the same, since this search looks at
    // distance alone.
    EXPECT_EQ(found, (std::vector{self, near, far, farRight}));

    int visits = 0;
    // Returning false ends the search, here at the second of the units in reach.
    RingSearch::ForEachEntry({3.5f, 2.5f}, 3, [&](const QuadrantData&) { return ++visits < 2; });
    EXPECT_EQ(visits, 2);

    // A blocked cell can be seen from itself, but not from the free cell next to it.
    EXPECT_TRUE(QuadrantSystem::CanSeeSomeOne(MapSystem::WallGrid, {4.5f, 2.5f}, {4.5f, 2.5f}));
    EXPECT_FALSE(QuadrantSystem::CanSeeSomeOne(MapSystem::WallGrid, {4.5f, 2.5f}, {4.5f, 3.5f}));
}

} // namespace
} // namespace Gloamrun
