#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/NamedEnum.h"
#include "framework/Framework.h"

namespace QuorvexFramework {

NAMED_ENUM(LogType, Error, Assert, Warning, Log, Exception);

// One entry of the console's list.
struct LogItem {
    LogType Type = LogType::Log;
    Engine::DateTime DateTime;
    std::string Content;
    std::string StackTrace;
    bool IsSelect = false;
};

inline bool IsFailure(LogType type)
{
    return type != LogType::Log && type != LogType::Warning;
}

inline Color ColorOf(LogType type)
{
    constexpr Color red{1, 0, 0, 1};
    constexpr Color yellow{1, 0.9215686f, 0.01568628f, 1};
    return IsFailure(type) ? red : type == LogType::Warning ? yellow : Color::Black();
}

} // namespace QuorvexFramework
