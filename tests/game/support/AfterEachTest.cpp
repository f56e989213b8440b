#include "support/AfterEachTest.h"

#include "battle/core/EntityPool.h"
#include "game/Account.h"
#include "game/Game.h"
#include "player/UserData.h"

namespace Testing {
namespace {

using namespace Gloamrun;

[[maybe_unused]] const bool s_EachTestFindsItsOwnServicesAndPlayer = [] {
    AfterEachTest([] {
        // The game's shortcuts to the services of an earlier test, which its end has destroyed, must not reach the
        // next one; a test that makes no services of its own then finds none.
        Game::InitBuiltinComponents();
        Game::InitCustomComponents();
        // Nor may it find the player, the accounts or the placed entities of an earlier test.
        UserData::Dispose();
        Account::Dispose();
        EntityPool::Dispose();
    });
    return true;
}();

} // namespace
} // namespace Testing
