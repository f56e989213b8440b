#include "framework/core/Log.h"
#include "support/LoggedErrors.h"

#include <gmock/gmock.h>

using namespace QuorvexFramework;
using namespace Testing;
using testing::ElementsAre;
using testing::StartsWith;

namespace {

struct SaveLost : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[gnu::noinline]] void LogWhatWasCaught()
{
    try {
        throw SaveLost("the disk is full");
    } catch (const std::exception& error) {
        Log::Error(error);
    }
}

} // namespace

TEST(Log, AnErrorObjectIsLoggedWithItsTypeItsMessageAndTheStack)
{
    LoggedErrors errors;
    LogWhatWasCaught();
    const std::vector<std::string> lines = errors.Take();
    ASSERT_THAT(lines, ElementsAre(StartsWith("(anonymous namespace)::SaveLost: the disk is full\n  at ")));
    // The catching function, the test and its callers.
    EXPECT_GE(std::ranges::count(lines[0], '\n'), 3);
}
