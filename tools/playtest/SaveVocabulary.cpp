// Steps on the player's files, for scripts about saves.

#include "Session.h"
#include "Vocabulary.h"
#include "framework/save/SaveComponent.h"
#include "game/Game.h"
#include "online/QuorvexCloudSave.h"
#include "player/UserData.h"

#include <filesystem>

namespace Playtest {
namespace {

using namespace Gloamrun;

// As if the game had been installed afresh: the save and the copy of the last upload are gone, the cloud's is not.
const Step LoseLocalSaves("lose-local-saves", [](Session&, Words&) {
    const std::string& playerId = UserData::Instance().PlayerId;
    for (const std::string& name : {playerId, QuorvexCloudSave::LocalCopyName(playerId)})
        std::filesystem::remove(Game::Save->DirPath() + name);
});

} // namespace
} // namespace Playtest
