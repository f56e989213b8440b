#pragma once

#include "engine/data/Record.h"

#include <cstdint>
#include <span>
#include <string>

namespace Playtest {

// What the command line asks for. A restart hands all of it on to the next process, with the place to go on from.
struct Options {
    std::string Script;
    std::string DataFolder;
    std::string ShotsFolder;
    uint32_t Seed = 1;
    int MonkeyTouches = 0;

    bool IsDataTemporary = false;
    int NextLine = 0;
    int64_t CalendarTicks = 0;
    FIELDS(Script, DataFolder, ShotsFolder, Seed, MonkeyTouches, IsDataTemporary, NextLine, CalendarTicks)

    // Throws when the arguments are wrong.
    static Options Parse(std::span<char*> arguments);

    // Replaces this process with a new one, so that nothing but the data folder survives.
    [[noreturn]] void Relaunch() const;
};

} // namespace Playtest
