/*
 * Feeds small faulty maps to the shared BrokenContentTest and states, for each, the finding it
 * must lead to. A case is built in two steps: Object writes one map object as JSON, and Broken
 * sets it into a fixed map of two cells, so that a case shows just what is wrong with it.
 * DoorInAWall writes out its whole map, since it needs a second tile layer. The instantiation at
 * the end turns each entry of the array into a test.
 */
#include "check/BrokenContent.h"

#include <fmt/format.h>

namespace Testing {
namespace {

// A map of two cells, of which the left one is solid.
BrokenContent Broken(const std::string& objects, const std::string& finding, const std::string& cells = "[1, 0]")
{
    // fmt reads a single pair of braces as a gap to fill, so the braces of the JSON itself are
    // doubled. The first gap takes the cells and the second the objects, not the order in which
    // the parameters come.
    constexpr const char* Text = R"({{"orientation": "orthogonal", "width": 2, "height": 1, "tilewidth": 10,
        "tileheight": 10, "tilesets": [{{"firstgid": 1, "source": "Ground.json"}}],
        "layers": [{{"type": "tilelayer", "name": "Paths", "data": {}}}, {{"type": "objectgroup", "objects": [{}]}}]}})";
    // The path is put before the finding here, so the cases give just the part that follows it.
    return {"maps/Bad.json", fmt::format(Text, cells, objects), "maps/Bad.json: " + finding};
}

// Cells are 10 wide, so x = 15 puts the object into cell 1,0, which is open by default, and x = 5
// into the solid cell 0,0. An empty property leaves the list of properties empty.
std::string Object(const std::string& type, const std::string& property = "", int x = 15)
{
    return fmt::format(R"({{"id": 7, "name": "X", "type": "{}", "x": {}, "y": 5, "properties": [{}]}})", type, x,
                       property);
}

// A door over a cell that sight cannot pass.
BrokenContent DoorInAWall()
{
    // This text does not pass through fmt, so its braces are single. The door spans x from 10 to
    // 20, which is cell 1,0, the one where Walls has a tile.
    return {"maps/Bad.json", R"({"orientation": "orthogonal", "width": 2, "height": 1, "tilewidth": 10,
        "tileheight": 10, "tilesets": [{"firstgid": 1, "source": "Ground.json"}],
        "layers": [{"type": "tilelayer", "name": "Paths", "data": [1, 2]},
                   {"type": "tilelayer", "name": "Walls", "data": [0, 4]},
                   {"type": "objectgroup", "objects": [{"id": 7, "name": "X", "type": "DeployDoor", "x": 10, "y": 0,
                                                        "width": 10, "height": 10}]}]})",
            "maps/Bad.json: X (object 7) at 1,0: it opens a cell that still blocks sight"};
}

// 2147483649 is 2^31 + 1, so it is tile 1 with the top bit set. Two objects with the same id 7
// give the duplicate. The lone brace in Scripts is not valid JSON, and its finding stops at the
// field, so the parser's own wording is not pinned.
const BrokenContent Cases[] = {
    Broken("", "Paths: expected 2 x 1 cells", "[1]"),
    Broken("", "Paths: the tile at 1, 0 is flipped or unknown", "[1, 2147483649]"),
    Broken("", "Paths: expected only marker tiles", "[1, 5]"),
    Broken(Object("DeployUnt"), "X (object 7).DeployUnt: unknown component type"),
    Broken(Object("") + "," + Object(""), "X (object 7): expected an id of its own"),
    Broken(Object("", R"({"name": "Scripts", "value": "{"})"), "X (object 7).Scripts: "),
    Broken(Object("", R"({"name": "Parent", "value": 7})"), "X (object 7).Parent: it does not lead up"),
    Broken(Object("DeployUnit", R"({"name": "CustomBehavior", "type": "object", "value": 8})"),
           "Bad.X (object 7).DeployUnit.CustomBehavior: 8 names no object"),
    Broken(Object("DeployUnit", R"({"name": "UnitId", "value": 777})"), "X (object 7) at 1,0: there is no unit 777"),
    Broken(Object("DeployStaticUnit"), "X (object 7) at 1,0: there is no prop"),
    Broken(
        Object(
            "DeployUnit",
            R"({"name": "Scripts", "value": "{\"DeployUnit\": {\"DestroyRewardItemList\": [{\"Value\": {\"Id\": 777}}]}}"})"),
        "X (object 7) at 1,0: there is no item 777"),
    Broken(Object("DeployUnit", "", 5), "X (object 7) at 0,0: it stands on a blocked cell"),
    Broken(Object("DeployDoor", "", 5), "X (object 7) at 0,0: no path can lead to its attack point"),
    Broken(Object("CustomBehavior", "", 5), "X (object 7) at 0,0: no path can lead to this step"),
    Broken(Object("AddToGoal", "", 5), "X (object 7) at 0,0: no path can lead to this target"),
    Broken(Object("UnitSpawn", "", 5), "X (object 7) at 0,0: it spawns on a blocked cell"),
    Broken("", "cell at 0,0: paths lead through this closed cell, but no door opens it", "[2, 0]"),
    DoorInAWall(),
    Broken(Object("DeployArea", R"({"name": "Scripts", "value": "{\"TargetEscapeGoalAreaAuthoring\": {\"Target\": 7, )"
                                R"(\"NeedDestroy\": false}, \"GoalAreaAuthoring\": {\"Expression\": \"Equal\"}}"})"),
           "X (object 7) at 1,0: a target that stays is counted every frame"),
    Broken(Object("DeployArea", R"({"name": "Scripts", "value": "{\"EscapeGoalAreaAuthoring\": {\"TeamId\": 9}}"})"),
           "X (object 7) at 1,0: there is no team 9"),
    Broken(Object("DeployUnit", R"({"name": "TeamId", "value": 4})"), "X (object 7) at 1,0: there is no team 4"),
    Broken(Object("DeployUnit", R"({"name": "UnitLogicType", "value": "Stand"})"),
           "X (object 7) at 1,0: its logic needs a CustomBehavior"),
    Broken(Object("EndLessUnitSpawnObject", R"({"name": "MaxWareCount", "value": 3})"),
           "X (object 7) at 1,0: it has waves to send but none to pick"),
    Broken(Object("DeployUnit", R"({"name": "UnitId", "value": 50})"),
           "X (object 7) at 1,0: the singer needs a HeroHelpAuthoring"),
    Broken(Object("DeployUnit", R"({"name": "UnitId", "value": 53})"),
           "X (object 7) at 1,0: the silent lady needs a SilentSceneAuthoring"),
};

INSTANTIATE_TEST_SUITE_P(Maps, BrokenContentTest, testing::ValuesIn(Cases));

} // namespace
} // namespace Testing
