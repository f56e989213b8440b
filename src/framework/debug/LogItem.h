/*
 * Defines the entry that the console's list shows, with the selection flag its rows read, and
 * sorts log types into failures and the rest.
 */
#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/NamedEnum.h"
#include "framework/Framework.h"

namespace Engine {
class Label;
}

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
    // A type later added to the enum counts as a failure unless it is excluded here.
    return type != LogType::Log && type != LogType::Warning;
}

void ColorByType(Label& label, LogType type);

} // namespace QuorvexFramework
