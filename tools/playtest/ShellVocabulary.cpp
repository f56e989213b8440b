// The steps and values that reach into the data folder, and the game's clock.

#include "Gestures.h"
#include "Session.h"
#include "Vocabulary.h"
#include "battle/core/MapSystem.h"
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
#include "player/UserData.h"

#include <cstring>

namespace Playtest {
namespace {

using namespace Gloamrun;

std::filesystem::path SaveOfPlayer()
{
    if (!UserData::HasInstance() || UserData::Instance().PlayerId.empty())
        Fail("nobody has logged in");
    const std::filesystem::path path = Game::Save->DirPath() + UserData::Instance().PlayerId;
    if (!Files::Exists(path.string()))
        Fail("the player has no save yet");
    return path;
}

// The save as the first build that had saves wrote it: without any of the members that later versions brought.
std::string AsFirstVersion(const std::string& file)
{
    constexpr size_t HeaderSize = 4 * sizeof(int32_t);
    Json graph = GZipUtil::Deserialize(GZipUtil::Decompress(std::string_view(file).substr(HeaderSize)), "save");
    graph.Take("LevelEventTriggerRecordsDic");
    graph.Take("AlreadyPurchaseItems");
    graph.Edit("UserWorld").Take("DailyReset");
    graph.Edit("UserWorld").Take("Store");
    const std::string payload = GZipUtil::Compress(GZipUtil::Serialize(graph));
    const int32_t header[] = {SaveComponent::SaveFileSignature, SaveComponent::SaveFileMainVersion, 0,
                              static_cast<int32_t>(payload.size())};
    static_assert(sizeof header == HeaderSize);
    std::string aged(HeaderSize, '\0');
    std::memcpy(aged.data(), header, HeaderSize);
    return aged + payload;
}

// Taps a cell on the screen that no zombie can stand on.
const Step DeployOntoWall("deploy-onto-wall", [](Session& session, Words&) {
    for (const GridNode& cell : MapSystem::PathFindingGrid.GridArray) {
        const Vec2 point = MapSystem::PathFindingGrid.GetCellCenter({cell.X, cell.Y});
        if (cell.IsWalkable || !Camera::Main().View().Contains(point))
            continue;
        const std::vector<RaycastHit> hits = Raycaster::All(Camera::Main().WorldToScreen(point));
        if (!hits.empty() && hits.front().Object->IsInside(SpawnQuad::Instance().Object()))
            return Tap(session, Camera::Main().WorldToScreen(point));
    }
    Fail("no wall shows on the screen");
});

const Step DamageSave("damage-save", [](Session&, Words&) {
    Files::WriteAtomically(SaveOfPlayer().string(), "GLAM, but nothing after it");
});

const Step AgeSave("age-save", [](Session&, Words&) {
    CenterControlComponent::SaveGame();
    const std::filesystem::path save = SaveOfPlayer();
    Files::WriteAtomically(save, AsFirstVersion(Files::Read(save)));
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

const Value TimeScale("time-scale", [](Words&) -> Reading { return TimeSystem::TimeScale; });

} // namespace
} // namespace Playtest
