#include "game/Game.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

// Where several tests share a process, the game's shortcuts to the services of an earlier test, which its end has
// destroyed, must not reach the next one; a test that makes no services of its own then finds none.
class ForgetTheServices : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override
    {
        Gloamrun::Game::InitBuiltinComponents();
        Gloamrun::Game::InitCustomComponents();
    }
};

[[maybe_unused]] const bool s_EachTestFindsItsOwnServices = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new ForgetTheServices);
    return true;
}();

} // namespace
} // namespace Testing
