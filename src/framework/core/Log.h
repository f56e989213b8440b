#pragma once

#include "engine/core/Journal.h"
#include "framework/Framework.h"

#include <exception>
#include <string>

// Writes to the engine's log, from any thread. A lone message is written as it is; with arguments it is a format that
// the compiler checks.
namespace QuorvexFramework::Log {

// An info line in a colour tag.
void Debug(const std::string& message);
void Info(const std::string& message);
void Warning(const std::string& message);
void Error(const std::string& message);
// Its type, its message and, where the platform gives one, the stack that logs it.
void Error(const std::exception& error);

template <class First, class... Rest>
void Debug(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest)
{
    Debug(fmt::format(format, first, rest...));
}

template <class First, class... Rest>
void Info(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest)
{
    Info(fmt::format(format, first, rest...));
}

template <class First, class... Rest>
void Warning(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest)
{
    Warning(fmt::format(format, first, rest...));
}

template <class First, class... Rest>
void Error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest)
{
    Error(fmt::format(format, first, rest...));
}

} // namespace QuorvexFramework::Log
