#include "framework/core/Log.h"

namespace QuorvexFramework::Log {
namespace {

constexpr std::string_view DebugColor = "463728";

} // namespace

void Debug(const std::string& message)
{
    Info("<color=#{}>{}</color>", DebugColor, message);
}

void Info(const std::string& message)
{
    Journal::Write(Severity::Info, message);
}

void Warning(const std::string& message)
{
    Journal::Write(Severity::Warning, message);
}

void Error(const std::string& message)
{
    Journal::Write(Severity::Error, message);
}

void Error(const std::exception& error)
{
    Error(error.what());
}

} // namespace QuorvexFramework::Log
