/*
 * Reads the command line into options and can start the program anew with them. A first start
 * parses its arguments and fills in defaults. A restart passes the whole record as JSON after one
 * internal option, and Parse then returns it as it is, so the data folder, the calendar and the
 * place in the script carry over.
 */
#include "Options.h"

#include "Words.h"
#include "engine/assets/ContentFiles.h"
#include "engine/core/DateTime.h"
#include "engine/data/Fields.h"

#include <unistd.h>

#include <charconv>
#include <cstring>

namespace Playtest {

using namespace Engine;

namespace {

constexpr const char* ResumeOption = "--resume";

// The number must take up the whole text: "12x" stops at the x and fails, as do an empty text and
// a value too large for the type. The minus is refused separately, since a signed type would
// accept "-5".
template <class Number>
void ParseCount(std::string_view text, Number& number)
{
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc() || end != text.end() || text.starts_with('-'))
        Fail("\"{}\" is not a whole number", text);
}

std::string MakeTemporaryFolder()
{
    // mkdtemp writes the name it chose over the six X, so the string must be modifiable.
    std::string folder = std::filesystem::temp_directory_path() / "gloamrun-playtest-XXXXXX";
    if (!mkdtemp(folder.data()))
        Fail("cannot make {}: {}", folder, std::strerror(errno));
    return folder;
}

void FillDefaults(Options& options)
{
    // A Monday morning, far from the turn of a day, a week or a month.
    options.CalendarTicks = DateTime(2025, 6, 9, 10).Ticks();
    if (options.ShotsFolder.empty())
        options.ShotsFolder = ContentFiles::BuildFolder() / "shots" / std::filesystem::path(options.Script).stem();
    // Set before the folder is filled in, after which it is no longer empty. The flag decides
    // whether the folder is deleted at the end.
    options.IsDataTemporary = options.DataFolder.empty();
    if (options.IsDataTemporary)
        options.DataFolder = MakeTemporaryFolder();
}

} // namespace

Options Options::Parse(std::span<char*> arguments)
{
    Options options;
    for (size_t index = 1; index < arguments.size(); ++index) {
        const std::string_view argument = arguments[index];
        // Moves the loop's index on to the value, so call it only once per option.
        const auto value = [&]() -> std::string_view {
            if (++index == arguments.size())
                Fail("{} needs a value", argument);
            return arguments[index];
        };
        if (argument == ResumeOption)
            return FromJson<Options>(Json::Parse(value()), ResumeOption);
        if (argument == "--data-dir")
            options.DataFolder = value();
        else if (argument == "--shots")
            options.ShotsFolder = value();
        else if (argument == "--seed")
            ParseCount(value(), options.Seed);
        else if (argument == "--monkey")
            ParseCount(value(), options.MonkeyTouches);
        else if (argument.starts_with('-') || !options.Script.empty())
            Fail("{} is not an option", argument);
        else
            options.Script = argument;
    }
    if (options.Script.empty())
        Fail("name a script");
    FillDefaults(options);
    return options;
}

void Options::Relaunch() const
{
    // Finds the running program however it was started, by a relative path or through PATH.
    const std::string program = std::filesystem::read_symlink("/proc/self/exe");
    // Replacing the process discards output that is still buffered.
    std::fflush(stdout);
    // Locks and sockets of the old life must end with it.
    close_range(STDERR_FILENO + 1, ~0U, CLOSE_RANGE_CLOEXEC);
    // Returns only on failure, so the next line needs no condition. The descriptors were only
    // marked to close on success and are still open in that case.
    execl(program.c_str(), program.c_str(), ResumeOption, ToJson(*this).ToText().c_str(), nullptr);
    Fail("cannot restart: {}", std::strerror(errno));
}

} // namespace Playtest
