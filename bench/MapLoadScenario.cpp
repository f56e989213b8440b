// Reads and converts a town of 100 x 100 cells: three layers of ground, 1,500 props and 500 armed units.

#include "HeadlessBattle.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/UnitComponents.h"
#include "engine/assets/ContentFiles.h"
#include "engine/host/DataFolder.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "levels/conversion/MapLoader.h"

#include <fmt/format.h>

#include <fstream>

namespace Bench {
namespace {

using namespace Gloamrun;

constexpr int Side = 100;
constexpr int TilePixels = 17;
constexpr int DefaultUnits = 500;
constexpr int Props = 1500;
constexpr int Loads = 11;

// Writes the town as the text of a tile map in JSON. All the random choices come from the
// generator that is passed in, so the same seed and number of units give the same town.
std::string TownText(int units, JobRandom& random)
{
    constexpr int FirstGroundTile = 5;
    constexpr int GroundTiles = 60;
    std::vector<std::string> layers;
    for (const char* name : {"Ground", "Edges", "Decals"}) {
        std::vector<int> cells(Side * Side);
        // Tile numbers run from 5 to 64, and each of the three layers gets 10000 of them. Doubled
        // braces in the formats below stand for single ones in the text.
        std::ranges::generate(cells, [&] { return FirstGroundTile + random.NextInt(GroundTiles); });
        layers.push_back(fmt::format(R"({{"type":"tilelayer","name":"{}","data":[{}]}})", name, fmt::join(cells, ",")));
    }

    constexpr const char* Prop = R"("name":"fence_chain","type":"DeployStaticUnit")";
    constexpr const char* Unit =
        R"("type":"DeployUnit","properties":[{"name":"UnitId","value":22},{"name":"WeaponId","value":24}])";
    std::vector<std::string> objects;
    for (int id = 1; id <= Props + units; ++id) {
        // Objects are placed in pixels, not cells: the map is 100 * 17 = 1700 pixels wide.
        const int x = random.NextInt(1, Side * TilePixels);
        const int y = random.NextInt(1, Side * TilePixels);
        // The first 1500 objects are props, and from number 1501 on they are units.
        objects.push_back(fmt::format(R"({{"id":{},"x":{},"y":{},{}}})", id, x, y, id <= Props ? Prop : Unit));
    }
    layers.push_back(fmt::format(R"({{"type":"objectgroup","objects":[{}]}})", fmt::join(objects, ",")));

    return fmt::format(R"({{"orientation":"orthogonal","width":{0},"height":{0},"tilewidth":{1},"tileheight":{1},)"
                       R"("tilesets":[{{"firstgid":1,"source":"Ground.json"}}],"layers":[{2}]}})",
                       Side, TilePixels, fmt::join(layers, ","));
}

void Run(const Options& options, Report& report)
{
    HeadlessBattle battle(options);
    // The battle above has already moved the data folder to its temporary place, so the town is
    // written there and goes away with the battle.
    const std::filesystem::path content = DataFolder::Path() / "content";
    std::filesystem::create_directories(content / "maps");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before anything is mounted or loaded.
    std::ofstream(content / "maps/Town.json") << TownText(options.Units ? options.Units : DefaultUnits, battle.Random);
    ContentFiles::Mount(content);

    Timings loads;
    int units = 0;
    for (int load = 0; load < Loads; ++load) {
        SceneObject* scene = nullptr;
        loads.Measure([&] { scene = LoadMap("Town"); });
        if (!scene)
            throw std::runtime_error("The town did not load");
        // Counts what the loader really made, before it is cleared away. The report shows the
        // count of the last load.
        units = BattleWorld().Query<const UnitData>().Count();
        // The cleaning is not timed. Without it, the units of each load would pile up in the
        // world, and both the count and the later loads would be off.
        scene->Destroy();
        BattleWorld().DestroyAll();
        FrameLoop::Step(0);
    }
    report.Add("units", units);
    report.Add("median_ms", loads.Median());
    // The 100th percentile is the slowest of the eleven loads.
    report.Add("worst_ms", loads.Percentile(100));
}

const Scenario scenario("map-load", Run);

} // namespace
} // namespace Bench
