#include "support/AfterEachTest.h"

#include "game/Game.h"

namespace Testing {
namespace {

// The game's shortcuts to the services of an earlier test, which its end has destroyed, must not reach the next one; a
// test that makes no services of its own then finds none.
[[maybe_unused]] const bool s_EachTestFindsItsOwnServices = [] {
    AfterEachTest([] {
        Gloamrun::Game::InitBuiltinComponents();
        Gloamrun::Game::InitCustomComponents();
    });
    return true;
}();

} // namespace
} // namespace Testing
