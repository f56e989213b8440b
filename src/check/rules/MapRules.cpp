/*
 * Builds the scene of each map file and reports scripts whose data cannot work on that map. The
 * maps rule first gathers the levels of both databases and checks that their scenes exist; then,
 * for each file, a MapInspector looks at the scripts on their own and once more for each level
 * that uses the map. InspectAll picks the Inspect overload by script type. Findings go through
 * Expect, which takes their position and name from m_Object, so that pointer must be set before a
 * check. The last rule only tries to instantiate the placeable templates.
 */
#include "check/ContentCheck.h"
#include "config/Lookup.h"
#include "config/levels/ChallengeLevelDatabase.h"
#include "config/levels/ChapterDatabase.h"
#include "config/store/ItemDatabase.h"
#include "config/units/StaticUnitDatabase.h"
#include "config/units/UnitDatabase.h"
#include "config/units/WeaponDatabase.h"
#include "engine/assets/Assets.h"
#include "engine/data/RecordType.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateExpansion.h"
#include "levels/conversion/BossSceneAuthoring.h"
#include "levels/conversion/ComponentAuthoring.h"
#include "levels/conversion/DeployBuilding.h"
#include "levels/conversion/DeployUnit.h"
#include "levels/conversion/DeployUnitArea.h"
#include "levels/conversion/DeployVehicle.h"
#include "levels/conversion/Map.h"
#include "levels/conversion/MapLoader.h"
#include "levels/conversion/UnitSpawn.h"
#include "levels/endless/EndLessUnitSpawnObject.h"
#include "levels/goals/AddToGoal.h"
#include "render/scripts/GhostCoreLogic.h"

#include <set>

namespace Gloamrun {

namespace {

// A smaller map cannot hold the camera's view at the start of a battle.
constexpr float SmallestLevelSide = 30;
// The camera keeps a cell's margin inside the map, and comes no closer than this.
constexpr float SmallestCameraSize = 7;
// Inclusive: ExpectTeam accepts 0 up to and including this id.
constexpr int LastTeamId = Constant::Human2TeamId;
// A double, because it is compared with a product of factorials that would soon overflow an
// integer.
constexpr double LargestEndlessWave = 2000;
// The goal value that the ghost core raises, once a goal's result has created it.
constexpr const char* FusionValueKey = "Fusion value";

// Lets handles be tested by the range algorithms. An empty list passes all_of, so a list that
// needs entries is also tested for being empty.
constexpr auto IsSet = [](const auto& handle) { return static_cast<bool>(handle); };

// Checks the scripts of one map before any of them has run.
class MapInspector {
public:
    // Keeps references to all three arguments, so they must outlive the inspector.
    MapInspector(ContentCheck& check, const ContentFile& file, const SceneObject& scene)
        : m_Check(check), m_File(file), m_Scene(scene), m_Map(scene.Require<Map>())
    {
    }

    // Covers what can be judged without knowing a level, so it also runs for a map that no level
    // uses. A script type is checked only if it is listed here.
    void InspectObjects()
    {
        InspectAll<DeployUnit, DeployUnitArea, DeployBuilding, DeployDoor, DeployStaticUnit, DeployEffect>();
        InspectAll<DeployVehicle, EightDirAuthoring, CustomBehavior, AddToGoal>();
        InspectAll<UnitSpawn, UnitSpawnObject, EndLessUnitSpawnObject>();
        InspectAll<TargetEscapeGoalAreaAuthoring, ComponentAuthoring<EscapeGoalArea>,
                   ComponentAuthoring<HasUnitGoalArea>>();
        // InspectAll leaves m_Object on the last script it visited. The checks below concern the
        // whole map, so their findings must point to the scene again.
        m_Object = &m_Scene;
        InspectDoorCells();
        Expect(m_Map.Size.Contains(m_Map.CameraStartPos), "CameraStartPos lies outside the map");
        // The handle is tested before its position is read. An empty list passes here and is
        // reported by InspectFor once a level uses the map.
        for (const Handle<SceneObject>& point : m_Map.PoliceCarPoint)
            Expect(point && IsWalkable(point->Position()), "a police car point lies on a blocked cell");
    }

    // Called once for each level that uses the map, so a map shared by two levels is measured
    // against the goals and the camera of both.
    void InspectFor(const LevelDataConfig& level)
    {
        m_Object = &m_Scene;
        const Vec2 size = m_Map.Size.Size();
        Expect(std::min(size.x, size.y) >= SmallestLevelSide, "the map of a level is at least 30 x 30");
        Expect(!m_Map.PoliceCarPoint.empty(), "the police have no PoliceCarPoint to come to when the alarm is raised");
        // Half the shorter side, less the margin of one cell. A 30 x 40 map gives 30 / 2 - 1 = 14,
        // so sizes from 7 to 14 are accepted. A level that does not zoom on entering is not held
        // to this.
        const float largestCamera = std::min(size.x, size.y) / 2 - 1;
        Expect(!level.UseAutoScaleScreenInEnter ||
                   (level.EnterCameraSize >= SmallestCameraSize && level.EnterCameraSize <= largestCamera),
               fmt::format("level {} zooms in to a camera size that the map cannot hold (from 7 to {})", level.Id,
                           largestCamera));
        if (!m_Scene.GetAllInChildren<GhostCoreLogic>().empty()) {
            // Follows an id from DefaultGoal to its goal and looks through the successful results.
            // An id without a goal counts as not setting the value. Goals that are not in
            // DefaultGoal are not considered, even if their results would create it.
            const auto setsFusion = [&](const std::string& goalId) {
                const Goal* goal = FindBy(level.Goals, &Goal::Id, goalId);
                return goal && std::ranges::any_of(goal->SuccessfulResult, [](const GoalResult& result) {
                           const auto* change = std::get_if<ControlGoalValue>(&result.Para);
                           return change && change->Key == FusionValueKey;
                       });
            };
            Expect(std::ranges::any_of(level.DefaultGoal, setsFusion),
                   fmt::format("level {} needs a starting goal whose ControlGoalValue creates \"{}\" for the core",
                               level.Id, FusionValueKey));
        }
        // Filled while the markers are checked against the level, then used the other way round to
        // find sub-goals without a marker. The marker loop must therefore finish first.
        std::set<std::string> boundSubGoals;
        for (const AddToGoal* marker : m_Scene.GetAllInChildren<AddToGoal>()) {
            boundSubGoals.insert(marker->SubGoalId);
            // Moved to the marker, so that a wrong SubGoalId is reported where the marker stands;
            // it is set back to the scene after the loop.
            m_Object = &marker->Object();
            const auto holdsIt = [&](const Goal& goal) {
                return FindBy(goal.SubGoals, &SubGoal::Id, marker->SubGoalId) != nullptr;
            };
            Expect(std::ranges::any_of(level.Goals, holdsIt),
                   fmt::format("level {} has no sub-goal \"{}\"", level.Id, marker->SubGoalId));
        }
        // These hold as soon as none of their entities is left, so with none bound they hold from the start.
        m_Object = &m_Scene;
        for (const Goal& goal : level.Goals) {
            for (const SubGoal& subGoal : goal.SubGoals) {
                // Sub-goals of other types may stay without a marker.
                const bool needsEntities =
                    subGoal.GoalType == GoalType::KillTarget || subGoal.GoalType == GoalType::Collect ||
                    subGoal.GoalType == GoalType::Protect || subGoal.GoalType == GoalType::AreaGoal;
                Expect(!needsEntities || boundSubGoals.contains(subGoal.Id),
                       fmt::format("level {}: nothing is bound to the sub-goal \"{}\"", level.Id, subGoal.Id));
            }
        }
    }

private:
    // Visits the script types in the order they are listed, and sets m_Object before each call,
    // since the Inspect overloads read positions and neighbouring scripts from it.
    template <class... Scripts>
    void InspectAll()
    {
        const auto inspect = [this](const auto& scripts) {
            for (const auto* script : scripts) {
                m_Object = &script->Object();
                Inspect(*script);
            }
        };
        (inspect(m_Scene.GetAllInChildren<Scripts>()), ...);
    }

    void Inspect(const DeployUnit& unit)
    {
        ExpectUnit(unit.UnitId);
        ExpectTeam(unit.TeamId);
        ExpectArena(unit.UnitId);
        Expect(unit.WeaponId == DeployUnit::NoWeapon || m_Check.Get<WeaponDatabase>().FindWeapon(unit.WeaponId),
               fmt::format("there is no weapon {}", unit.WeaponId));
        // A unit that ignores path finding may stand on a blocked cell.
        Expect(unit.IgnorePathFinding || IsWalkable(m_Object->Position()), "it stands on a blocked cell");
        ExpectPath(unit.UnitLogicType, unit.CustomBehavior.Get());
        ExpectDrops(unit);
    }

    // A boss who plays on a stage of her own learns of it from scripts beside her.
    void ExpectArena(int unitId)
    {
        const UnitDataConfig* kind = m_Check.Get<UnitDatabase>().FindUnit(unitId);
        // Looks through all upgrade levels of the unit, so a logic that comes only with a later
        // upgrade also demands the stage. An unknown unit has no logic here; ExpectUnit reports
        // it.
        const auto hasLogic = [kind](std::string_view type) {
            return kind && std::ranges::any_of(kind->UpgradeConfigs, [type](const UpgradeConfig& level) {
                       return std::ranges::any_of(level.UnitLogicVariableBases, [type](const auto& logic) {
                           // An empty entry is skipped first, because typeid needs an object to
                           // name its actual type.
                           return logic && RecordType::Of(typeid(*logic)).Name == type;
                       });
                   });
        };
        if (hasLogic("FemaleSingerLogicVariable")) {
            const auto* stage = m_Object->Get<HeroHelpAuthoring>();
            // SoundList needs at least one entry. SpurtFireList may be empty, but an entry that is
            // there must be set.
            Expect(stage && stage->MusicStage && !stage->SoundList.empty() &&
                       std::ranges::all_of(stage->SoundList, IsSet) && std::ranges::all_of(stage->SpurtFireList, IsSet),
                   "the singer needs a HeroHelpAuthoring with her stage and loudspeakers");
        }
        if (hasLogic("SilentLadyLogicVariable")) {
            const auto* scene = m_Object->Get<SilentSceneAuthoring>();
            Expect(scene && scene->Statue && scene->DefenseCover && !scene->NodeList.empty() &&
                       std::ranges::all_of(scene->NodeList, IsSet),
                   "the silent lady needs a SilentSceneAuthoring with her statue, cover and nodes");
        }
    }

    // "Stand" and the other logics need a path to go by. The spawners' own default is "Stand", which alone means
    // nothing.
    void ExpectPath(UnitLogicType logic, const CustomBehavior* path, UnitLogicType unset = UnitLogicType::None)
    {
        // DeployUnit keeps the default for unset, so "Stand" without a path is reported there,
        // while the spawners pass Stand as unset and are let through.
        Expect(logic == UnitLogicType::None || logic == unset || path, "its logic needs a CustomBehavior");
    }

    void ExpectTeam(int team) { Expect(team >= 0 && team <= LastTeamId, fmt::format("there is no team {}", team)); }

    // Paths lead through a cell that is neither open nor solid only because a door stands on it and opens it.
    void InspectDoorCells()
    {
        // Collected from all doors before the grid is scanned, so it does not matter which door
        // opens a cell, or whether several do.
        std::set<std::pair<int, int>> opened;
        for (const DeployDoor* door : m_Scene.GetAllInChildren<DeployDoor>()) {
            for (const Int2 cell : door->ReleasePos)
                opened.emplace(cell.x, cell.y);
        }
        const Grid<GridNode>& grid = m_Map.MapData.Grid;
        for (const GridNode& node : grid.GridArray) {
            // A closed cell with a cost below BlockCost is one that paths cross although nobody
            // can walk on it yet. Solid cells have at least BlockCost and need no door.
            if (!node.IsWalkable && node.Cost < Constant::BlockCost && !opened.contains({node.X, node.Y}))
                ReportAt(grid.GetCellCenter({node.X, node.Y}), "cell",
                         "paths lead through this closed cell, but no door opens it");
        }
    }

    void Inspect(const DeployUnitArea& area) { ExpectGroups(area.UnitDeployController, area.Size); }

    void Inspect(const DeployBuilding& building)
    {
        ExpectGroups(building.UnitDeployController, building.Size);
        for (const Handle<DeployDoor>& door : building.Doors)
            Expect(static_cast<bool>(door), "one of its doors is missing");
    }

    void Inspect(const DeployDoor& door)
    {
        const Grid<GridNode>& grid = m_Map.MapData.Grid;
        Expect(IsOnPaths(door.AttackPos()), "no path can lead to its attack point");
        Expect(!door.ReleasePos.empty(), "it opens no cell");
        for (const Int2 cell : door.ReleasePos) {
            // The counterpart of InspectDoorCells: that one finds closed cells on paths without a
            // door, this one finds door cells that paths do not use. A cell outside the grid fails
            // as well.
            Expect(IsOnPaths(grid.GetCellCenter(cell)), "it opens a cell that paths still avoid");
            // Sight has a grid of its own, in which the door's cell must already be open; opening
            // it for paths alone is not enough.
            Expect(m_Map.MapData.WallGrid.GetGridObject(cell).IsWalkable, "it opens a cell that still blocks sight");
        }
    }

    void Inspect(const DeployStaticUnit& prop)
    {
        ExpectTeam(prop.TeamId);
        Expect(prop.FindConfig(m_Check.Get<StaticUnitDatabase>()), fmt::format("there is no prop \"{}\"", prop.Guid()));
    }

    void Inspect(const DeployEffect& effect)
    {
        Expect(ParseEnum<SpriteSheetParticleValue>(effect.EffectName).has_value(), "there is no such particle");
    }

    void Inspect(const DeployVehicle& vehicle)
    {
        ExpectCar(vehicle.AssetGuid);
        ExpectTeam(vehicle.TeamId);
        // Only the groups themselves are checked; unlike an area or a building, a vehicle is not
        // asked for a walkable cell around it.
        ExpectKinds(vehicle.UnitDeployController);
    }

    void Inspect(const EightDirAuthoring& views)
    {
        for (const auto& guid : {views.UpGuid, views.DownGuid, views.LeftGuid, views.LeftDownGuid, views.RightUpGuid})
            ExpectCar(guid);
    }

    // A forced move may cross walls, and so may start or end in one.
    void Inspect(const CustomBehavior& step)
    {
        // Accepts null, for a step with none before it. A step passes if it is forced itself or
        // follows a forced one, so both ends of the move may lie in a wall; the step after those
        // two needs a reachable cell again.
        const auto isForced = [](const CustomBehavior* each) {
            return each && each->BehaviorType == BehaviorType::ForceTranslation;
        };
        Expect(isForced(&step) || isForced(step.LastBehavior.Get()) || IsOnPaths(m_Object->Position()),
               "no path can lead to this step");
        // The limit counts bytes, so in UTF-8 a letter beyond ASCII uses up two or more of them.
        Expect(step.ChatBehaviorParam.Content.size() <= ChatBehaviorParam::MostBytes, "its line is too long");
    }

    // Looks only at the place of the target. Whether the sub-goal exists depends on the level, so
    // InspectFor checks that.
    void Inspect(const AddToGoal&)
    {
        // A door is reached at its attack point rather than at its own position. Buildings and
        // areas are exempt from the test.
        const auto* door = m_Object->Get<DeployDoor>();
        const bool isArea = m_Object->Get<DeployBuilding>() || m_Object->Get<DeployArea>();
        Expect(isArea || IsOnPaths(door ? door->AttackPos() : m_Object->Position()), "no path can lead to this target");
    }

    // A target that is not taken away counts once a frame for as long as it stays, so only "at least" can hold.
    void Inspect(const TargetEscapeGoalAreaAuthoring& rule)
    {
        Expect(static_cast<bool>(rule.Target), "it waits for no target");
        const auto* area = m_Object->Get<GoalAreaAuthoring>();
        // Any comparison will do if the target is destroyed when counted, or if the object has no
        // GoalAreaAuthoring.
        Expect(rule.NeedDestroy || !area || area->Value.Expression == Expression::GreaterOrEqual ||
                   area->Value.Expression == Expression::Greater,
               "a target that stays is counted every frame: compare with GreaterOrEqual");
    }

    // Serves both goal area rules in InspectObjects; a further rule type needs a TeamId to fit in
    // here.
    template <class Rule>
    void Inspect(const ComponentAuthoring<Rule>& rule)
    {
        ExpectTeam(rule.Value.TeamId);
    }

    void Inspect(const UnitSpawn& spawner)
    {
        ExpectKinds(spawner.UnitDeployController);
        // This spawner is tested at its own cell, whereas the wave spawners below need just one
        // walkable cell within WaveSize.
        Expect(IsWalkable(m_Object->Position()), "it spawns on a blocked cell");
        ExpectPath(spawner.UnitLogicType, spawner.CustomBehavior.Get(), UnitLogicType::Stand);
    }

    void Inspect(const UnitSpawnObject& spawner)
    {
        ExpectPath(spawner.UnitLogicType, spawner.CustomBehavior.Get(), UnitLogicType::Stand);
        for (const UnitCombinationWare& ware : spawner.UnitCombinationWares)
            ExpectGroups(ware.UnitDeploy, DeployUnitArea::WaveSize);
    }

    void Inspect(const EndLessUnitSpawnObject& spawner)
    {
        ExpectPath(spawner.UnitLogicType, spawner.CustomBehavior.Get(), UnitLogicType::Stand);
        // With no waves to send, an empty list is fine.
        Expect(spawner.MaxWareCount <= 0 || !spawner.UnitCombinationWares.empty(),
               "it has waves to send but none to pick");
        const auto waveCount = std::ssize(spawner.UnitCombinationWares);
        for (int index = 0; index < waveCount; ++index) {
            const UnitDeployController& wave = spawner.UnitCombinationWares[index].UnitDeploy;
            ExpectGroups(wave, DeployUnitArea::WaveSize);
            // How often the wave at this index comes up when the list is gone through in turn,
            // rounded up. With MaxWareCount 10 and 3 waves the results are 12 / 3 = 4, 11 / 3 = 3
            // and 10 / 3 = 3, which add up to 10. The lower bound of 0 matters for a negative
            // MaxWareCount, which would otherwise give tgamma an argument it has no value for.
            const auto rounds = std::max<int64_t>(0, (spawner.MaxWareCount - index + waveCount - 1) / waveCount);
            double units = 0;
            for (const UnitDeployConfig& group : wave.UnitDeployConfigs)
                units += group.Number;
            // tgamma(n + 1) is n factorial, so 4 rounds give 24: a wave of 50 units comes to 1200
            // and passes, one of 100 comes to 2400 and is reported.
            const double factorial = std::tgamma(static_cast<double>(rounds + 1));
            // From 171 rounds on the factorial is infinite as a double, which still compares as
            // too large. An empty wave must be let through first, because 0 times infinity is NaN
            // and would fail the comparison.
            Expect(units == 0 || units * factorial <= LargestEndlessWave,
                   "MaxWareCount lets a wave grow beyond 2000 units");
        }
    }

    void ExpectGroups(const UnitDeployController& controller, Vec2 size)
    {
        ExpectKinds(controller);
        // One walkable cell is enough, whatever the number of units. Without groups there is
        // nothing to place, so the area does not matter.
        Expect(controller.UnitDeployConfigs.empty() || HasWalkableCell(Box::FromCenter(m_Object->Position(), size)),
               "its units find no walkable cell");
    }

    void ExpectKinds(const UnitDeployController& controller)
    {
        for (const UnitDeployConfig& group : controller.UnitDeployConfigs) {
            ExpectUnit(group.Id);
            ExpectTeam(group.TeamId);
            ExpectDrops(group);
        }
        // Both an empty name and the word "Null" mean that there is no library to look up.
        const std::string& library = controller.WeaponLibrary;
        Expect(library.empty() || library == "Null" || m_Check.Get<WeaponDatabase>().WeaponLibrary.Find(library),
               fmt::format("there is no weapon library \"{}\"", library));
    }

    // A dropped item lies on the map as its own pick-up.
    void ExpectDrops(const DestroyRewards& rewards)
    {
        for (const auto& [drop] : rewards.DestroyRewardItemList) {
            const ItemConfig* item = m_Check.Get<ItemDatabase>().FindItemConfig(drop.Id);
            Expect(item, fmt::format("there is no item {}", drop.Id));
            // Passes for an unknown item, which the line above has already reported.
            Expect(!item || item->Prefab, fmt::format("item {} has no Prefab to drop", drop.Id));
        }
    }

    void ExpectUnit(int id)
    {
        Expect(m_Check.Get<UnitDatabase>().FindUnit(id), fmt::format("there is no unit {}", id));
    }

    void ExpectCar(const std::string& guid)
    {
        Expect(m_Check.Get<StaticUnitDatabase>().FindStaticUnit("Car", guid),
               fmt::format("there is no car \"{}\"", guid));
    }

    // Needs m_Object to be set when the condition fails. Callers build the reason beforehand, so
    // formatting it must also work when the condition holds.
    void Expect(bool condition, std::string_view reason)
    {
        if (!condition)
            ReportAt(m_Object->Position(), PlaceName(m_Object->Name, m_Object->PlacedId), reason);
    }

    // The cell is given as Tiled counts it, by column and by row from the top.
    void ReportAt(Vec2 at, std::string_view place, std::string_view reason)
    {
        const Int2 cell = m_Map.MapData.Grid.GetXY(at);
        // The grid counts rows from the bottom, so the row is turned over: with a height of 40, y
        // = 0 becomes row 39 and y = 39 becomes row 0.
        const int row = m_Map.MapData.Grid.Height - 1 - cell.y;
        m_Check.Report(m_File.Name, fmt::format("{} at {},{}", place, cell.x, row), reason);
    }

    // Stricter than IsOnPaths: the closed cell of a door fails here although paths lead through
    // it.
    bool IsWalkable(Vec2 point) const { return m_Map.MapData.Grid.GetGridObjectAt(point).IsWalkable; }

    // Paths also lead through doors.
    bool IsOnPaths(Vec2 point) const
    {
        const Grid<GridNode>& grid = m_Map.MapData.Grid;
        // The bounds are tested before the cell is read, so a point outside the map counts as off
        // the paths.
        return grid.IsValidate(point) && grid.GetGridObjectAt(point).Cost < Constant::BlockCost;
    }

    // Goes through the whole grid and treats each cell as a 1 x 1 box around its centre. A cell
    // that lies only partly in the area counts too, and an area wholly outside the map finds none.
    bool HasWalkableCell(const Box& area) const
    {
        const Grid<GridNode>& grid = m_Map.MapData.Grid;
        return std::ranges::any_of(grid.GridArray, [&](const GridNode& node) {
            return node.IsWalkable && area.Overlaps(Box::FromCenter(grid.GetCellCenter({node.X, node.Y}), Vec2(1)));
        });
    }

    ContentCheck& m_Check;
    const ContentFile& m_File;
    const SceneObject& m_Scene;
    const Map& m_Map;
    // The one that findings are about.
    const SceneObject* m_Object = nullptr;
};

// Campaign levels come first, then the challenges. Each keeps its place in the data, so that a
// wrong Scene is reported at the level that names it.
std::vector<Placed<LevelDataConfig>> AllLevels(ContentCheck& check)
{
    std::vector<Placed<LevelDataConfig>> levels;
    const auto [campaign, root] = check.Database<ChapterDatabase>();
    for (const auto& [chapter, at] : Each(campaign.ChapterConfigs, root["ChapterConfigs"]))
        std::ranges::copy(Each(chapter.Levels, at["Levels"]), std::back_inserter(levels));
    const auto [challenges, challengesAt] = check.Database<ChallengeLevelDatabase>();
    for (const auto& [group, groupAt] : Each(challenges.Values, challengesAt["Values"])) {
        // A challenge wraps its level in LevelConfig, so the pair of level and place is put
        // together by hand.
        for (const auto& [challenge, at] : Each(group.LevelDatas, groupAt["LevelDatas"]))
            levels.push_back({challenge.LevelConfig, at["LevelConfig"]});
    }
    return levels;
}

const ContentRule maps([](ContentCheck& check) {
    const std::vector<Placed<LevelDataConfig>> levels = AllLevels(check);
    for (const auto& [level, at] : levels) {
        // A file that exists but lacks the "maps" label is reported too, since the loop below
        // would never inspect it.
        const ContentFile* file = ContentFiles::Find(level.Scene, ".json");
        at["Scene"].Expect(file && file->HasLabel("maps"), "there is no such map");
    }
    for (const ContentFile* file : ContentFiles::WithLabels({"maps"}, ".json")) {
        check.ReportErrorsOf([&] {
            SceneObject& scene = BuildInactiveMap(file->Address);
            // Called ahead of the inspection, so an exception thrown there cannot skip it. The
            // inspector still reads the scene afterwards and relies on its staying readable until
            // this function ends.
            scene.Destroy();
            MapInspector inspector(check, *file, scene);
            inspector.InspectObjects();
            for (const Placed<LevelDataConfig>& level : levels) {
                if (level.Value.Scene == file->Address)
                    inspector.InspectFor(level.Value);
            }
        });
    }
});

// Building each template is itself the test, so the instance is given up at once and nothing in it
// is looked at.
const ContentRule placeableTemplates([](ContentCheck& check) {
    for (const ContentFile* file : ContentFiles::WithLabels({"objects"}, ".json"))
        check.ReportErrorsOf([&] { Assets::Require<Template>(file->Address)->InstantiateInactive().Destroy(); });
});

} // namespace

} // namespace Gloamrun
