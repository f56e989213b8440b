#pragma once

#include "engine/core/Journal.h"

#include <mutex>
#include <string>
#include <vector>

namespace Testing {

// Collects the errors that are logged while it lives. The test fails on any that it did not take.
class LoggedErrors {
public:
    LoggedErrors();
    ~LoggedErrors();

    // Gives the errors logged since the last call.
    std::vector<std::string> Take();

private:
    std::mutex m_Mutex;
    std::vector<std::string> m_Errors;
    Engine::Journal::Subscription m_Subscription;
};

} // namespace Testing
