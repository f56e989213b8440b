// The steps and values that reach into the data folder, and the game's clock.

#include "Gestures.h"
#include "Session.h"
#include "Vocabulary.h"
#include "battle/core/MapSystem.h"
#include "battle/core/QuadrantSystem.h"
#include "battle/core/TimeSystem.h"
#include "engine/core/Files.h"
#include "engine/data/Json.h"
#include "engine/gfx/Camera.h"
#include "engine/host/DataFolder.h"
#include "engine/input/Raycaster.h"
#include "framework/save/GZipUtil.h"
#include "framework/save/SaveComponent.h"
#include "game/CenterControlComponent.h"
#include "game/Game.h"
#include "game/SpawnQuad.h"
#include "online/QuorvexCloudSave.h"
#include "online/local/StandIn.h"
#include "player/UserData.h"
#include "player/progress/AchievementBase.h"
#include "player/progress/PictorialBook.h"
#include "player/progress/Quest.h"

#include <dlfcn.h>

#include <cerrno>
#include <cstring>

namespace Playtest {
namespace {

using namespace Gloamrun;

constexpr std::pair<std::string_view, int> OpenErrors[] = {
    {"EIO", EIO}, {"EACCES", EACCES}, {"ENOMEM", ENOMEM}, {"EMFILE", EMFILE}};

std::filesystem::path SaveOfPlayer()
{
    if (!UserData::HasInstance() || UserData::Instance().PlayerId.empty())
        Fail("nobody has logged in");
    const std::filesystem::path path = Game::Save->DirPath() + UserData::Instance().PlayerId;
    if (!Files::Exists(path.string()))
        Fail("the player has no save yet");
    return path;
}

constexpr size_t HeaderSize = 4 * sizeof(int32_t);
// The field that `newer-sub-save` adds to every record.
constexpr std::string_view AddedLater = "AddedLater";

std::string WithHeader(int32_t subVersion, const Json& graph)
{
    const std::string payload = GZipUtil::Compress(GZipUtil::Serialize(graph));
    const int32_t header[] = {SaveComponent::SaveFileSignature, SaveComponent::SaveFileMainVersion, subVersion,
                              static_cast<int32_t>(payload.size())};
    static_assert(sizeof header == HeaderSize);
    std::string file(HeaderSize, '\0');
    std::memcpy(file.data(), header, HeaderSize);
    return file + payload;
}

Json GraphOf(const std::string& file)
{
    return GZipUtil::Deserialize(GZipUtil::Decompress(std::string_view(file).substr(HeaderSize)), "save");
}

// The save as the first build that had saves wrote it: without any of the members that later versions brought.
std::string AsFirstVersion(const std::string& file)
{
    Json graph = GraphOf(file);
    graph.Take("LevelEventTriggerRecordsDic");
    graph.Take("AlreadyPurchaseItems");
    graph.Edit("UserWorld").Take("DailyReset");
    graph.Edit("UserWorld").Take("Store");
    return WithHeader(0, graph);
}

// How many objects in the graph hold the member.
int CountMembers(const Json& graph, std::string_view key)
{
    int count = graph.Find(key) ? 1 : 0;
    for (const Json::Member& member : graph.Members())
        count += CountMembers(member.Value, key);
    for (const Json& item : graph.Items())
        count += CountMembers(item, key);
    return count;
}

bool IsOnSurface(Vec2 point)
{
    if (!Camera::Main().View().Contains(point))
        return false;
    const std::vector<RaycastHit> hits = Raycaster::All(Camera::Main().WorldToScreen(point));
    return !hits.empty() && hits.front().Object->IsInside(SpawnQuad::Instance().Object());
}

// A point on the screen, in the middle of a cell, where a deployment is refused for the reason named.
std::optional<Vec2> FindRefusedPoint(const std::string& reason)
{
    const Grid<GridNode>& grid = MapSystem::PathFindingGrid;
    const Box view = Camera::Main().View();
    for (float y = view.Min.y + grid.CellSize / 2; y < view.Max.y; y += grid.CellSize) {
        for (float x = view.Min.x + grid.CellSize / 2; x < view.Max.x; x += grid.CellSize) {
            const Vec2 point = grid.GetCellCenter(grid.GetXY({x, y}));
            const bool isInside = grid.Contains(grid.GetXY(point));
            const bool isWalkable = isInside && grid.GetGridObject(grid.GetXY(point)).IsWalkable;
            const bool fits = reason == "outside"   ? !isInside
                              : reason == "wall"    ? isInside && !isWalkable
                              : reason == "guarded" ? isWalkable && !QuadrantSystem::IsBuildingCanDeployUnit({point, 0})
                                                    : false;
            if (fits && IsOnSurface(point))
                return point;
        }
    }
    return std::nullopt;
}

// Taps where the rules refuse a deployment: beyond the map, on a wall, or in a building that enemies hold.
const Step DeployOnto("deploy-onto", [](Session& session, Words& words) {
    const std::string reason = words.Take();
    if (reason != "outside" && reason != "wall" && reason != "guarded")
        Fail("\"{}\" is not outside, wall or guarded", reason);
    const std::optional<Vec2> point = FindRefusedPoint(reason);
    if (!point)
        Fail("no point of that kind shows on the screen");
    Tap(session, Camera::Main().WorldToScreen(*point));
});

// The player's save, or a file in the data folder.
const Step DamageSave("damage-save", [](Session&, Words& words) {
    const std::filesystem::path file = words.IsEmpty() ? SaveOfPlayer() : DataFolder::Path() / words.Take();
    Files::WriteAtomically(file, "GLAM, but nothing after it");
});

const Step AgeSave("age-save", [](Session&, Words&) {
    CenterControlComponent::SaveGame();
    const std::filesystem::path save = SaveOfPlayer();
    Files::WriteAtomically(save, AsFirstVersion(Files::Read(save)));
});

// From here on, also after a restart, opens of the save, of the copy of its last upload or of a file in the data folder
// fail with an error (EIO, EACCES, ENOMEM or EMFILE), every time or the number of times given; `fail-opens none` ends
// it. The failures come from tests/shim/FailOpens.cpp, which must be preloaded, and which a restarted process sets up
// from the environment.
const Step FailOpens("fail-opens", [](Session&, Words& words) {
    using Arm = void (*)(const char* pathEnd, int error, int times);
    const auto arm = reinterpret_cast<Arm>(dlsym(RTLD_DEFAULT, "FailOpens"));
    if (!arm)
        Fail("fail-opens.so, which is built beside the tests, is not preloaded (LD_PRELOAD)");
    const std::string file = words.Take();
    if (file == "none") {
        unsetenv("FAIL_OPENS_PATH");
        return arm("", 0, 0);
    }
    const std::string path =
        file == "save" ? SaveOfPlayer().string()
        : file == "copy"
            ? (SaveOfPlayer().parent_path() / QuorvexCloudSave::LocalCopyName(UserData::Instance().PlayerId)).string()
            : (DataFolder::Path() / file).string();
    const std::string name = words.Take();
    const auto error = std::ranges::find(OpenErrors, name, &std::pair<std::string_view, int>::first);
    if (error == std::end(OpenErrors))
        Fail("\"{}\" is not EIO, EACCES, ENOMEM or EMFILE", name);
    const int times = words.IsEmpty() ? -1 : static_cast<int>(words.TakeNumber());
    arm(path.c_str(), error->second, times);
    setenv("FAIL_OPENS_PATH", path.c_str(), 1);
    setenv("FAIL_OPENS_ERROR", name.c_str(), 1);
    setenv("FAIL_OPENS_TIMES", std::to_string(times).c_str(), 1);
});

// A bit of the main version flipped, which reads as a far newer build's save: of the player's save, or with `cloud`, of
// the save that the cloud's stand-in holds.
const Step NewerSave("newer-save", [](Session&, Words& words) {
    constexpr size_t MainVersionSecondByte = 5;
    const bool isCloud = !words.IsEmpty() && words.Take() == "cloud";
    CenterControlComponent::SaveGame();
    std::filesystem::path save = SaveOfPlayer();
    if (isCloud) {
        const std::filesystem::path cloud = StandIns::Folder() / "Cloud";
        if (!std::filesystem::exists(cloud) || std::filesystem::is_empty(cloud))
            Fail("the cloud holds no save");
        save = std::filesystem::directory_iterator(cloud)->path();
    }
    std::string file = Files::Read(save);
    file.at(MainVersionSecondByte) ^= 0x40;
    Files::WriteAtomically(save, file);
});

// The player's record as a build of the next sub version might write it, which added a field to every record.
const Step NewerSubSave("newer-sub-save", [](Session&, Words&) {
    CenterControlComponent::SaveGame();
    Writer writer{.NewField = std::string(AddedLater)};
    const Json graph = Codec<UserData>::Write(UserData::Instance(), writer);
    Files::WriteAtomically(SaveOfPlayer(), WithHeader(SaveComponent::SaveFileSubVersion + 1, graph));
});

const Value SaveSubVersion("save-sub-version", [](Words&) -> Reading {
    int32_t subVersion = 0;
    std::memcpy(&subVersion, Files::Read(SaveOfPlayer()).substr(2 * sizeof(int32_t)).data(), sizeof subVersion);
    return static_cast<double>(subVersion);
});

// How many records of the player's save hold the field that `newer-sub-save` added.
const Value FieldsAddedLater("fields-added-later", [](Words&) -> Reading {
    return double(CountMembers(GraphOf(Files::Read(SaveOfPlayer())), AddedLater));
});

// The next start reads it; `restart` follows.
const Step UseServices("use-services", [](Session&, Words& words) {
    Files::WriteAtomically((DataFolder::Path() / "Services.json").string(), words.Take());
});

// Lets the game run on untouched, for what shows only for a while.
const Step Idle("idle", [](Session& session, Words& words) { session.StepSeconds(words.TakeNumber()); });

const Value SetAsideSaves("set-aside-saves", [](Words&) -> Reading {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Game::Save->DirPath()))
        count += entry.path().filename().string().find(".damaged") != std::string::npos;
    return static_cast<double>(count);
});

const Value TimeScale("time-scale", [](Words&) -> Reading { return TimeSystem::TimeScale(); });

// Whether the player's finger may move the view.
const Value CameraControl("camera-control", [](Words&) { return Truth(SpawnQuad::Instance().CanControl); });

} // namespace
} // namespace Playtest
