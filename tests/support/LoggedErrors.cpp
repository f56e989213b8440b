/*
 * Listens to the engine's journal and keeps messages of error severity until they are taken; those
 * left at the end fail the test.
 */
#include "support/LoggedErrors.h"

#include <gtest/gtest.h>

#include <utility>

namespace Testing {

LoggedErrors::LoggedErrors()
    : m_Subscription([this](Engine::Severity severity, const std::string& message) {
          // Messages may come from another thread while the test takes them.
          const std::scoped_lock lock(m_Mutex);
          if (severity == Engine::Severity::Error)
              m_Errors.push_back(message);
      })
{
}

LoggedErrors::~LoggedErrors()
{
    for (const std::string& error : Take())
        ADD_FAILURE() << "Unexpected error: " << error;
}

std::vector<std::string> LoggedErrors::Take()
{
    const std::scoped_lock lock(m_Mutex);
    return std::exchange(m_Errors, {});
}

} // namespace Testing
