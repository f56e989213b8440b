/*
 * Loads maps, activates objects in them and checks which battle entities, grid cells and error
 * messages come of it. The usual course in MapTest is Load, which empties the world and starts a
 * fresh battle, then Show for one named object, then enough steps for the effect to appear.
 * Results are read from the world's components, from the grids held statically by MapSystem, from
 * the global goal and level records, and from the collected errors, which Errors.Take compares as
 * an exact list. MapInGame runs levels in the whole game instead, by tapping, by ending them early
 * or by starting one level over and over.
 */
#include "battle/ai/Evaluators.h"
#include "battle/combat/WeaponComponents.h"
#include "battle/core/AlertSystem.h"
#include "battle/core/DamageComponents.h"
#include "battle/core/DeathComponents.h"
#include "battle/core/EntityPool.h"
#include "battle/core/LevelSystem.h"
#include "battle/core/MapComponents.h"
#include "battle/core/MapSystem.h"
#include "battle/movement/VehicleComponents.h"
#include "engine/assets/Assets.h"
#include "engine/entities/Transforms.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/TileLayer.h"
#include "engine/host/Seeds.h"
#include "engine/scene/Template.h"
#include "engine/sequencer/Sequencer.h"
#include "engine/widgets/Label.h"
#include "framework/utility/Random.h"
#include "game/CenterControlComponent.h"
#include "game/SpawnQuad.h"
#include "game/support/FightTest.h"
#include "game/support/GameTest.h"
#include "game/support/PresentationTest.h"
#include "levels/conversion/DeployAreaSlice.h"
#include "levels/conversion/DeployVehicle.h"
#include "levels/conversion/Map.h"
#include "levels/conversion/MapLoader.h"
#include "levels/conversion/ShootingRange.h"
#include "levels/endless/EndLessUnitSpawnObject.h"
#include "levels/goals/GoalComponent.h"
#include "levels/goals/GoalComponents.h"
#include "render/particles/ParticleComponents.h"
#include "story/StoryReader.h"
#include "support/TestContent.h"
#include "support/TestScreen.h"
#include "ui/hud/Main.h"
#include "ui/hud/TopTip.h"
#include "units/bosses/FemaleSinger.h"
#include "units/bosses/SilentLadyScene.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using namespace Gloamrun;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr int ShotPixelsPerCell = 34;

// Tints the cells that cannot be walked, and rules every fifth line from the top left.
void DrawPlan(Picture& picture)
{
    // With 34 pixels to a cell the lines lie 170 pixels apart, which lets a reader count cells on
    // the picture in fives.
    constexpr int Ruling = 5 * ShotPixelsPerCell;
    const Int2 size = picture.Size();
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // Integer division maps a pixel to its cell, so pixel (75, 10) falls in cell (2, 0).
            // The lookup takes a cell index and not a world position, which keeps it right for a
            // grid that does not begin at (0, 0). The picture must therefore have exactly
            // ShotPixelsPerCell pixels for each cell.
            const GridNode cell = MapSystem::PathFindingGrid.GetGridObject(Int2(x, y) / ShotPixelsPerCell);
            Color color = picture.At(x, y).ToColor();
            // A blocked cell is yellow when its cost is below BlockCost and red from BlockCost
            // upward. The tint is blended at 40% so the map stays visible beneath it.
            if (!cell.IsWalkable)
                color = Lerp(color, cell.Cost < Constant::BlockCost ? Color{1, 1, 0, 1} : Color{1, 0, 0, 1}, 0.4f);
            // Rows are measured from size.y downward, so the horizontal lines count from the top
            // edge even where the height is not a multiple of five cells.
            picture.At(x, y) = Pixel::From(x % Ruling == 0 || (size.y - y) % Ruling == 0 ? Color::White() : color);
        }
    }
}

// Holds one loaded map at a time in Scene. Tests change Level before calling Load, because Load
// passes it to ResetBattle.
class MapTest : public FightTest {
protected:
    MapTest()
    {
        MountTestContent();
        LoadPresentation();
    }

    // May be called repeatedly within a test; each call replaces the map and the entities of the
    // one before.
    void Load(const std::string& address = "Test/Yard")
    {
        // The handle is empty on the first call, and also after a load that failed. An old scene
        // gets one step after its destruction before the remaining entities are cleared.
        if (Scene)
            Scene->Destroy();
        Step();
        world.DestroyAll();
        // Both random sources get the same seed on every load, so two loads of equal maps can be
        // compared entity by entity.
        Seeds::Fix(1);
        Utility::Random::SetSeed(1);
        Scene = LoadMap(address);
        // A failed assertion returns from Load only, not from the test that called it. Code that
        // goes on afterwards has to check Scene itself.
        ASSERT_TRUE(Scene) << address;
        // The current map is set before the battle is reset, so the reset already finds the new
        // map in place.
        Game::CenterControl->CurrentMap = Scene->Require<Map>();
        world.System<LevelSystem>().ResetBattle(Level);
    }

    // Gives its entity, if it has one.
    Entity Show(std::string_view name)
    {
        // At is used for names that have to exist; where a name may be absent, callers ask
        // Scene->Find first.
        SceneObject& object = Scene->At(name);
        object.SetActive(true);
        // An object without a converter yields a default Entity, so Show also serves for spawners
        // and groups whose units are found by query afterwards.
        return object.Get<EntityConverter>() ? EntityConverter::PrimaryEntity(&object) : Entity{};
    }

    Entity EntityOf(std::string_view path) { return EntityConverter::PrimaryEntity(&Scene->At(path)); }
    int Humans() { return Count<HumanData>(); }

    // Saves two pictures of the loaded map, a plain one and one with the walkable plan drawn over
    // it.
    void Photograph(const std::filesystem::path& folder, std::string name)
    {
        const Box area = MapSystem::PathFindingGrid.GetArea();
        // The screen takes its size from the grid's area, so a map of 30 by 20 cells gives 1020 by
        // 680 pixels. The camera is centred on that area with half its height as Size, which makes
        // picture and grid coincide.
        TestScreen screen(Int2(area.Size()) * ShotPixelsPerCell);
        Camera::Main().Position = area.Center();
        Camera::Main().Size = area.Size().y / 2;
        Step();
        Picture picture = screen.Capture();
        // An address such as Chapter1/LastOrders would otherwise name a subfolder, so it is saved
        // as Chapter1-LastOrders.png.
        std::ranges::replace(name, '/', '-');
        picture.SavePng(folder / (name + ".png"));
        // DrawPlan paints into the picture itself, so the plain version has to be saved before
        // this call.
        DrawPlan(picture);
        picture.SavePng(folder / (name + ".plan.png"));
    }

    // All that shows of the entities and the grids.
    std::vector<std::string> Describe()
    {
        std::vector<std::string> lines;
        world.Query<const PositionData>().ForEach([&](Entity entity, const PositionData& at) {
            const auto* hp = world.Find<HPData>(entity);
            lines.push_back(fmt::format("{:.2f} {:.2f} {:.2f} hp {} door {}", at.Value.x, at.Value.y, at.Value.z,
                                        hp ? hp->Hp.CurrentValue : 0, world.Has<DoorData>(entity)));
        });
        for (const auto* grid : {&MapSystem::PathFindingGrid, &MapSystem::WallGrid}) {
            for (const GridNode& cell : grid->GridArray)
                lines.push_back(fmt::format("{} {}", cell.IsWalkable, cell.Cost));
        }
        return lines;
    }

    Handle<SceneObject> Scene;
};

// tools/show-map runs this for its pictures.
TEST_F(MapTest, EveryMapOfTheGameConverts)
{
    // GLOAMRUN_MAP is a prefix of the address: "Chapter1" selects all maps whose address begins
    // so, and an unset variable selects every map. Pictures are taken only when GLOAMRUN_SHOTS
    // names a folder.
    const char* wanted = std::getenv("GLOAMRUN_MAP");
    const char* shots = std::getenv("GLOAMRUN_SHOTS");
    CenterControlComponent::IsLevelStart = false;
    for (const ContentFile* file : ContentFiles::WithLabels({"maps"}, ".json")) {
        if (!file->Address.starts_with(wanted ? wanted : ""))
            continue;
        Load(file->Address);
        Step(3);
        // Take is called for each map, so an error is reported under the file that caused it.
        EXPECT_THAT(Errors.Take(), testing::IsEmpty()) << file->Name;
        // Scene is checked because a failed Load returns here without a scene.
        if (shots && Scene)
            Photograph(shots, file->Address);
    }
}

TEST_F(MapTest, AMapSavedAgainByTiledGivesTheSameEntities)
{
    const TemporaryFolder folder;
    // The export writes into this folder, so it has to exist before the command runs.
    std::filesystem::create_directory(folder.Path() / "maps");
    for (const std::string address : {"Test/Yard", "Chapter1/LastOrders"}) {
        const auto original = std::filesystem::canonical(ContentFiles::Require(address, ".json").Path);
        // The offscreen platform lets Tiled run without a display, and HOME points it at the
        // temporary folder instead of the user's own settings. Both rounds write the same
        // Again.json, which is why the folder is mounted anew after each export.
        const std::string command = fmt::format("QT_QPA_PLATFORM=offscreen HOME='{0}' tiled --export-map json '{1}' "
                                                "'{0}/maps/Again.json'",
                                                folder.Path().string(), original.string());
        ASSERT_EQ(std::system(command.c_str()), 0);
        ContentFiles::Mount(folder.Path());

        // One list of names serves both maps; a name that a map lacks is skipped. Each call loads
        // afresh, so it does not matter which side of the comparison is evaluated first.
        const auto convert = [&](const std::string& map) {
            Load(map);
            for (const char* name : {"House", "Sentry", "Wreck", "Van", "Arena"}) {
                if (Scene->Find(name))
                    Show(name);
            }
            return Describe();
        };
        EXPECT_EQ(convert("Again"), convert(address));
    }
}

TEST_F(MapTest, ZombiesBreakTheDoorToGetAtThoseInside)
{
    Load();
    // Units of an object do not exist until it is shown, so the yard starts with no humans.
    EXPECT_EQ(Humans(), 0);
    Show("House");
    const Entity building = EntityOf("House/Floor");
    const Entity door = EntityOf("House/Door");
    EXPECT_EQ(world.Get<DoorData>(door).BelongBuilding, building);
    // The door stands at the centre of cell (4, 22), the same cell that is checked as blocked
    // below and as walkable at the end.
    EXPECT_EQ(PositionOf(door), Vec2(4.5f, 22.5f));
    EXPECT_EQ(world.Get<Buffer<WalkableCell>>(building).size(), 16u);
    EXPECT_FALSE(MapSystem::PathFindingGrid.GetGridObject(4, 22).IsWalkable);

    const Entity resident = world.Query<>().All<HumanData>().First();
    // The resident is pacified so that the outcome rests on the zombies alone: they have to open
    // the building to reach the one human inside.
    Pacify(resident);
    for (const float x : {9, 10, 11})
        Spawn(Shambler, {x, 26});
    ASSERT_TRUE(StepUntil([&] { return IsDead(resident); }, 60));
    EXPECT_TRUE(world.Get<BuildingData>(building).IsOpen);
    EXPECT_TRUE(MapSystem::PathFindingGrid.GetGridObject(4, 22).IsWalkable);
}

TEST_F(MapTest, APlacedUnitIsArmedBoundAndRegistered)
{
    Load();
    // The id is read and the entity fetched before the first step, because the scene object is
    // gone after it.
    const int id = Scene->At("Sentry").PlacedId;
    const Entity sentry = Show("Sentry");
    // The third coordinate is the height on the map times YRatio, so a unit at y 24.5 gets a depth
    // of 24.5 * YRatio.
    EXPECT_EQ(world.Get<PositionData>(sentry).Value, Vec3(20.5f, 24.5f, 24.5f * Constant::YRatio));
    EXPECT_TRUE(world.Has<GunData>(world.Get<LinkWeaponData>(sentry).WeaponEntity));
    EXPECT_TRUE(world.Get<IdleEvaluate>(sentry).IsJustStand);
    EXPECT_EQ(world.Get<Buffer<DestroyRewardData>>(sentry).at(0).Value.Count, 7);
    EXPECT_EQ(EntityPool::Instance().GetEntity(id), sentry);
    // One unit may serve several sub-goals, and it is listed exactly once under each.
    for (const char* subGoal : {"first", "second"})
        EXPECT_THAT(Game::Goal->GoalEntities[subGoal], ElementsAre(sentry));
    EXPECT_THAT(Game::Goal->PictorialBookParas, ElementsAre(PictorialBookPara{PictorialBookType::Unit, 20},
                                                            PictorialBookPara{PictorialBookType::Weapon, Pistol}));
    Step();
    EXPECT_FALSE(Scene->Find("Sentry"));
}

TEST_F(MapTest, WhatCannotBeBuiltIsSkipped)
{
    Load();
    // "Never" is shown twice on purpose of the check that a repeated activation adds neither units
    // nor messages.
    for (const char* name : {"Walled", "Stranger", "Never", "Never", "NoWaves"})
        Show(name);
    Step(10);
    EXPECT_EQ(Humans(), 0);
    // An unknown weapon does not stop the unit: it is placed all the same, only without a weapon
    // link, which brings the count from 0 to 1.
    EXPECT_FALSE(world.Has<LinkWeaponData>(Show("Misarmed")));
    EXPECT_EQ(Humans(), 1);
    // The list is exact and ordered, so objects that are passed over without a message have to
    // stay silent. The first message says that the position cannot be used for path finding.
    EXPECT_THAT(Errors.Take(),
                ElementsAre("Walled 位置不可寻路", HasSubstr("no unit 777"), HasSubstr("no weapon 777")));
}

TEST_F(MapTest, AGroupKeepsToWalkableCellsAndToItsLibrarysLimits)
{
    Load();
    Show("Squad");
    CenterControlComponent::SetGameSystemStatus(false);
    Step();
    EXPECT_THAT(Errors.Take(), ElementsAre(HasSubstr("no unit 777")));
    // The unknown unit costs one message and does not keep the rest of the group from being
    // placed. Of the 60 humans only three carry guns.
    EXPECT_EQ(Humans(), 60);
    EXPECT_EQ(Count<GunData>(), 3);
    for (const Entity guard : world.Query<>().All<HumanData>().Entities()) {
        EXPECT_TRUE(MapSystem::PathFindingGrid.GetGridObjectAt(PositionOf(guard)).IsWalkable);
        EXPECT_TRUE(Box({0, 16}, {3, 21}).Contains(PositionOf(guard)));
    }
}

// Shows the boss at different times and compares the level's clock and the analysis clock with the
// expected value. They have to move together.
TEST_F(MapTest, ALateBossRewindsBothClocksToTheStartOfTheMedalsWindow)
{
    // A stage of 0 s is missing, and is passed over.
    const struct {
        // With gold at 60 and silver at 120, a boss at 30 rewinds to 0 and one at 70 to 60, while
        // at 130 both windows are over and nothing changes. Without silver, 70 lies in the copper
        // window, which then begins at the gold limit of 60. Without gold, a time of 30 stays 30.
        float Gold, Silver, Copper, Now, Rewound;
    } cases[] = {
        {60, 120, 0, 30, 0}, {60, 120, 0, 70, 60}, {60, 120, 0, 130, 130}, {60, 0, 120, 70, 60}, {0, 60, 120, 30, 30}};
    const auto stage = [](float time) { return time > 0 ? std::optional(MultiStageGoal{time}) : std::nullopt; };
    for (const auto& [gold, silver, copper, now, rewound] : cases) {
        Level.GoldStage = stage(gold);
        Level.SliverStage = stage(silver);
        Level.CopperStage = stage(copper);
        // The clock is cleared before loading so that the time of the previous case does not carry
        // over; the time under test is set only after the load, just before the boss appears.
        Game::Goal->LevelTime = 0;
        Load();
        Game::Goal->LevelTime = LevelSystem::LevelAnalyzeData->TotalTime = now;
        Show("Boss");
        EXPECT_EQ(Game::Goal->LevelTime, rewound);
        EXPECT_EQ(LevelSystem::LevelAnalyzeData->TotalTime, rewound);
    }
}

TEST_F(MapTest, AUnitFollowsItsPathIntoTheAreaThatWaitsForIt)
{
    Load();
    const Entity walker = Show("Walker");
    Step(2);
    // The area is shown two steps after the walker, so the unit is already under way when its goal
    // appears.
    const Entity exit = Show("Exit");
    EXPECT_EQ(world.Get<GoalArea>(exit).Size, Vec2(3, 3));
    ASSERT_TRUE(StepUntil([&] { return world.Get<GoalArea>(exit).CurrentCount > 0; }));
    Step(2);
    // The walker is counted first and removed within the next two steps, which is why the count is
    // awaited before its existence is checked.
    EXPECT_FALSE(world.Exists(walker));
}

TEST_F(MapTest, OnlyAPropThatAGoalBindsCanBeWrecked)
{
    Load();
    Scene->At("Fog").Require<DeployAreaSlice>().Unlock();
    const Entity tree = EntityOf("Tree");
    // The tree takes the depth of a point one unit below its position, hence y - 1 in place of the
    // plain y used for units.
    EXPECT_NEAR(world.Get<PositionData>(tree).Value.z, (PositionOf(tree).y - 1) * Constant::YRatio, 1e-5);
    // Without a buffer of damage events the tree has nowhere to receive damage, unlike the wreck
    // below, which is destroyed by it.
    EXPECT_FALSE(world.Has<Buffer<DamageEvent>>(tree));
    EXPECT_TRUE(world.Has<SpriteSheetParticleData>(EntityOf("Fire")));

    const Entity wreck = Show("Wreck");
    // A scale of -1 in x shows that the wreck is mirrored and that the conversion keeps this.
    EXPECT_EQ(world.Get<ScaleData>(wreck).Value.x, -1);
    EXPECT_TRUE(world.Has<BrokenData>(wreck));
    Hurt(wreck, 5);
    EXPECT_TRUE(StepUntil([&] { return !world.Exists(wreck); }, 1));
}

TEST_F(MapTest, AVehicleDrivesItsPathAndSetsDownOnlyThoseWhoAreToLeave)
{
    Load();
    const auto& van = Scene->At("Van").Require<DeployVehicle>();
    // This request comes before the van is shown. Ten passengers are asked for in all, 5 here and
    // 3 + 2 later, yet only three humans get out and two entries remain in the buffer.
    van.AddPassengerToEntity(Townsperson, 5);
    const Entity car = Show("Van");
    ASSERT_TRUE(StepUntil([&] { return PositionOf(car).x < 11.5f; }));
    // Nobody may get out on the way, so the count is still 0 when the van nears the end of its
    // path.
    EXPECT_EQ(Humans(), 0);
    van.AddPassengerToEntity(Townsperson, 3);
    van.AddPassengerToEntity(777, 2);
    EXPECT_THAT(Errors.Take(), ElementsAre(HasSubstr("Van (object")));
    Step(5);
    EXPECT_EQ(Humans(), 3);
    EXPECT_EQ(world.Get<Buffer<Passenger>>(car).size(), 2u);
}

TEST_F(MapTest, ACutSceneLoadsPassengersIntoAVehicleOfTheMap)
{
    Load();
    const Entity car = Show("Van");
    Step(2);
    // Counted only after two steps, so the passengers the map itself gives the van are already
    // part of the starting number.
    const size_t before = world.Get<Buffer<Passenger>>(car).size();
    const int humans = Humans();
    Template::FromData(Json::Parse(R"({"Sequencer": {"Tracks": {"Load": [
        {"AddPassenger": "Van", "UnitId": 0, "Count": 3}]}}})"),
                       "test")
        ->Instantiate()
        .Require<Sequencer>()
        .Play();
    // No step lies between Play and this check: the track's entry at the start has to take effect
    // within Play.
    EXPECT_EQ(world.Get<Buffer<Passenger>>(car).size(), before + 3);
    EXPECT_TRUE(StepUntil([&] { return Humans() == humans + 3; }, 10)) << "they are to be set down";
}

TEST_F(MapTest, ThePoliceComeToTheMapsPoint)
{
    // Set before Load, since the battle is reset with the values that Level holds at that moment.
    Level.DefaultAlertValue = 2;
    Load();
    Show("Sentry");
    // A million hit points keep the zombie alive under fire until the police have arrived.
    SetHp(Spawn(Shambler, {22, 24}), 1e6);
    ASSERT_TRUE(StepUntil([&] { return Humans() == 5; }, 10));
    EXPECT_EQ(PositionOf(world.Query<>().All<VehicleData>().First()), Vec2(25.5f, 4.5f));
}

TEST_F(MapTest, SpawnersKeepTheirPace)
{
    Load();
    Show("River");
    // Showing the spawner creates nothing by itself; the first unit and the first particle need a
    // step.
    EXPECT_EQ(Humans() + Count<ParticleData>(), 0);
    StepSeconds(2.5);
    EXPECT_EQ(Humans(), 3);
    EXPECT_EQ(Count<ParticleData>(), 3);

    Load();
    Show("Waves");
    StepSeconds(4);
    EXPECT_EQ(Humans(), 6);
}

TEST_F(MapTest, EndlessWavesGrowWithEachRoundAndAreRecorded)
{
    // The reference is taken before the run and read at its end, so the progress has to be written
    // into this same entry.
    ChallengeLevelState& challenge = Player().UserWorld.TessikComics.ChallengeLevelDic[900];
    Load();
    Show("Endless");
    std::vector<int> totals;
    for (int wave = 1; wave <= 6; ++wave) {
        // The total is read as soon as the wave counter reaches the next number. Nobody dies here,
        // so each total includes all earlier waves.
        ASSERT_TRUE(StepUntil([&] { return LevelSystem::LevelAnalyzeEndLessData->EndWave == wave; }, 2));
        totals.push_back(Humans());
    }
    StepSeconds(3);
    // The differences between the totals give the waves themselves: 1, 2, 2, 4, 6 and 12 units.
    EXPECT_THAT(totals, ElementsAre(1, 3, 5, 9, 15, 27));
    // Three more seconds, longer than the 2 allowed for any wave above, bring no seventh wave.
    EXPECT_EQ(Humans(), 27);
    EXPECT_EQ(challenge.CurrentProgress, 6);
}

TEST_F(MapTest, ABossLearnsOfHerArena)
{
    Load();
    Show("Arena");
    const Entity host = EntityOf("Arena/Host");
    const SingerSound& sound = world.Get<Buffer<SingerSound>>(host).at(0);
    EXPECT_EQ(sound.entity, EntityOf("Arena/Speaker"));
    // 0.4472136 is 1 / sqrt(5), the x of a direction such as (1, 2) once it is scaled to length 1.
    EXPECT_NEAR(sound.Direction.x, 0.4472136f, 1e-6);
    EXPECT_EQ(world.Get<MusicStage>(host).Stage, EntityOf("Arena/Stage"));
    EXPECT_EQ(world.Get<LadyProtectedStatue>(host).StatueDurable, 55);
    EXPECT_EQ(world.Get<Buffer<LadyExistenceNode>>(host).at(0).ReduceDurable, 15);
}

TEST_F(MapTest, TheDecoyOutlivesAnyWoundAndTheRangeFiresOnCommand)
{
    Load();
    Show("Decoy");
    Step(2);
    const Entity decoy = world.Query<>().All<ZombieData>().First();
    Kill(decoy);
    // The object is moved after the fatal blow, so the decoy must both survive and follow its
    // object to the new place.
    Scene->At("Decoy").SetPosition(Vec2(3, 3));
    Step(3);
    EXPECT_FALSE(IsDead(decoy));
    EXPECT_LT(glm::distance(PositionOf(decoy), Vec2(3, 3)), 0.2f);

    auto& range = Scene->At("Range").Require<ShootingRange>();
    // The first shot comes before there is a shooter and must do nothing. Only the second one
    // counts, which leaves the magazine exactly one bullet short.
    range.ShootOnce();
    range.GenerateShooter();
    range.ShootOnce();
    Step(2);
    const GunData& gun = world.Get<GunData>(world.Get<LinkWeaponData>(range.Shooter).WeaponEntity);
    EXPECT_EQ(gun.RemainBulletCount, gun.MaxMagazineBulletCount - 1);
}

TEST_F(MapTest, TilesPlaceTemplatesAndAShiftedMapKeepsItsCells)
{
    const TemporaryContent content;
    content.Add("objects/Rock.json", R"({"DeployStaticUnit": {"AssetGuid": "rock"}})");
    // Tile data runs row by row from the top, while Origin is the bottom left corner. Tile 900 is
    // the last of four, so it lies in the right column of the lower row: x from -3 to -2, y from
    // 10 to 11, centre (-2.5, 10.5). The set that begins at 900 gives it local id 0, which carries
    // the Rock template.
    content.Add("maps/Tiny.json", R"({"orientation": "orthogonal", "width": 2, "height": 2, "tilewidth": 17,
        "tileheight": 17, "properties": [{"name": "Origin", "value": "[-4, 10]"}],
        "tilesets": [{"firstgid": 1, "source": "Ground.json"}, {"firstgid": 900, "tiles": [{"id": 0,
            "properties": [{"name": "Prefabs", "value": "[\"Rock\"]"}]}]}],
        "layers": [{"type": "tilelayer", "name": "Paths", "data": [1, 0, 0, 0]},
                   {"type": "tilelayer", "name": "Hint", "data": [0, 0, 5, 900],
                    "properties": [{"name": "Tag", "value": "DisableOnLoad"}]}]})");
    Load("Tiny");
    EXPECT_EQ(PositionOf(world.Query<>().All<StaticUnit>().First()), Vec2(-2.5f, 10.5f));
    // The single tile of the Paths layer is the first in its data, so it blocks the top left cell,
    // and the cell below it stays walkable.
    EXPECT_FALSE(MapSystem::PathFindingGrid.GetGridObjectAt({-3.5f, 11.5f}).IsWalkable);
    EXPECT_TRUE(MapSystem::PathFindingGrid.GetGridObjectAt({-3.5f, 10.5f}).IsWalkable);
    Scene->Require<Map>().DisableTileMapRender();
    EXPECT_FALSE(Scene->At("Hint").Require<TileLayer>().IsEnabled());

    content.Add("maps/Torn.json", R"({"orientation": "orth)");
    // LoadMap is called directly because Load would fail the test on a null scene. The text breaks
    // off inside a string, so it cannot be parsed.
    EXPECT_EQ(LoadMap("Torn"), nullptr);
    EXPECT_THAT(Errors.Take(), ElementsAre(HasSubstr("maps/Torn.json")));
}

TEST_F(MapTest, NothingBelowASceneThatIsNoBattleConverts)
{
    // One object lies directly below the root and one a level deeper, so the count of 2 or 0
    // covers nested children too.
    const auto yard = Template::FromData(Json::Parse(R"({"Children": [{"Name": "Crate", "HPDataAuthoring": {}},
        {"Name": "Shed", "Children": [{"Name": "Door", "HPDataAuthoring": {}}]}]})"),
                                         "test");
    for (const bool isBattle : {true, false}) {
        const int before = Count<HPData>();
        // Created inactive, because conversion follows activation and KeepFromConverting has to be
        // called before it.
        SceneObject& scene = yard->InstantiateInactive();
        if (!isBattle)
            EntityConverter::KeepFromConverting(scene);
        scene.SetActive(true);
        EXPECT_EQ(Count<HPData>() - before, isBattle ? 2 : 0) << isBattle;
        scene.Destroy();
        Step();
    }
}

class MapInGame : public GameTest {
protected:
    // Taps twice a second beside the first human that is left, from a different side each time.
    static void PlayUntilDecided()
    {
        // At most 600 taps of half a second each, so the loop gives up after 300 seconds. It then
        // returns with the level undecided, and the caller has to check the outcome.
        for (int tap = 0; tap < 600 && !Game::Goal->IsDecided(); ++tap) {
            if (const Entity human = BattleWorld().Query<>().All<HumanData>().None<Dead>().First()) {
                // The angle advances by one radian per tap and the distance runs from 1 to 8 and
                // starts over: tap 0 lands 1 unit to the right, tap 9 lands 2 units away. No two
                // taps share a direction.
                const Vec2 aside = Vec2(std::cos(tap), std::sin(tap)) * static_cast<float>(1 + tap % 8);
                const Vec2 point = Vec2(BattleWorld().Get<PositionData>(human).Value) + aside;
                SpawnQuad::Instance().SpawnZombie(Camera::Main().WorldToScreen(point));
            }
            StepSeconds(0.5);
        }
    }
};

TEST_F(MapInGame, ANewPlayerCanWinThePrisonAndTheFirstVillage)
{
    SkipToPrison();
    for (const int id : {GoalComponent::PrisonLevelId, GoalComponent::FirstLevelId}) {
        // The second level follows the first without a skip. Waiting for an undecided goal keeps
        // the loop from taking the level just won for the next one, and the story is read on every
        // check so that it cannot hold up the start.
        ASSERT_TRUE(StepUntil([] {
            ReadStory();
            return CenterControlComponent::IsLevelStart && !Game::Goal->IsDecided();
        }));
        ASSERT_EQ(Game::Goal->LevelDataConfig->Id, id);
        PlayUntilDecided();
        ASSERT_EQ(LevelSystem::EnemyCount, 0);
    }
}

TEST_F(MapInGame, EndlessWavesShowOnTheHudAndStopOnceTheLevelIsDecided)
{
    SkipToLevel(GoalComponent::FirstLevelId);
    // The gate is made a child of the current map, so it belongs to the level that is running.
    SceneObject& gate = SceneObject::Create("Gate", &Game::CenterControl->CurrentMap->Object());
    gate.SetPosition(Game::CenterControl->CurrentMap->CameraStartPos);
    auto& spawner = gate.Add<EndLessUnitSpawnObject>();
    spawner.UnitCombinationWares.resize(1);
    spawner.MaxWareCount = 10;
    spawner.SpawnInterval = 1;
    spawner.CanControlLevel = true;

    ASSERT_TRUE(StepUntil([] { return LevelSystem::LevelAnalyzeEndLessData->EndWave == 2; }));
    EXPECT_EQ(Game::MainHUD()->NowWareText->Text(), "Wave 2");
    Game::Goal->BattleFailed("");
    StepSeconds(5);
    // The counter goes down by one for each wave: 10 less the two waves seen makes 8. At one wave
    // a second, five more seconds would have lowered it further had the spawner gone on.
    EXPECT_EQ(spawner.MaxWareCount, 8);
}

TEST_F(MapInGame, FiftyAttemptsLeaveNothingBehind)
{
    SkipToLevel(GoalComponent::FirstLevelId);
    // Taken before the first EndLevel, so the loop does not depend on the goal still pointing at a
    // level afterwards.
    const LevelDataConfig& level = *Game::Goal->LevelDataConfig;
    auto& levels = BattleWorld().System<LevelSystem>();
    const auto endAndCount = [&] {
        Game::Goal->EndLevel();
        StepSeconds(3);
        EXPECT_EQ(BattleWorld().EntityCount(), 0);
        // The banners that announce a first win go on their own clock.
        size_t components = 0;
        for (const SceneObject* root : SceneObject::Roots())
            components += root->GetAllInChildren<Component>().size();
        components -= Game::MainHUD()->TopTip->Object().GetAllInChildren<Component>().size();
        // Unused assets are dropped first, so the count covers only those that something still
        // holds.
        Assets::DropUnused();
        return std::pair(components, Assets::HoldCount());
    };

    // The first ending is the baseline, which leaves out whatever the game loads once and keeps.
    const auto afterFirst = endAndCount();
    for (int attempt = 1; attempt <= 50; ++attempt) {
        levels.StartLevel(level, {}, "normal");
        ASSERT_TRUE(StepUntil([] { return CenterControlComponent::IsLevelStart; }));
        // Shows that the attempt really filled the level; an empty one would pass the leak checks
        // without proving anything.
        ASSERT_GT(LevelSystem::StartHumanCount, 0);
        const auto [components, holds] = endAndCount();
        ASSERT_EQ(components, afterFirst.first);
        // The loading cover keeps the frames of whichever figure it drew last.
        ASSERT_LE(holds, afterFirst.second + 4) << attempt;
    }
}

} // namespace
} // namespace Testing
