#include "support/AfterEachTest.h"

#include "framework/core/BuildConfiguration.h"
#include "framework/utility/Random.h"

namespace Testing {
namespace {

[[maybe_unused]] const bool s_EachTestFindsTheFrameworkAsANewProcessWould = [] {
    // Tests change the build's settings, such as the servers to reach; the next test reads them afresh, from its own
    // data folder.
    AfterEachTest(QuorvexFramework::BuildConfiguration::Forget);
    // And the rolls that a test sees do not depend on how many the tests before it drew.
    AfterEachTest(QuorvexFramework::Utility::Random::StartAgain);
    return true;
}();

} // namespace
} // namespace Testing
