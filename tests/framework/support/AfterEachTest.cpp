#include "support/AfterEachTest.h"

#include "framework/core/BuildConfiguration.h"

namespace Testing {
namespace {

// Tests change the build's settings, such as the servers to reach; the next test reads them afresh, from its own
// data folder.
[[maybe_unused]] const bool s_EachTestReadsTheBuildAfresh = [] {
    AfterEachTest(QuorvexFramework::BuildConfiguration::Forget);
    return true;
}();

} // namespace
} // namespace Testing
