/*
 * Runs a script step by step, then lets the monkey touch the screen, and reports the outcome as
 * the exit code. When a step requests a restart, the process replaces itself and the new one
 * resumes after that line, with its place, calendar and seed carried in the options. A failure in
 * play prints the place reached and saves a screenshot; wrong arguments end with a code of their
 * own.
 */
#include "Monkey.h"
#include "Options.h"
#include "Script.h"
#include "Session.h"
#include "Vocabulary.h"
#include "engine/host/Calendar.h"
#include "engine/host/DataFolder.h"
#include "engine/host/Screen.h"
#include "engine/host/Seeds.h"

#include <cstdlib>

namespace Playtest {

using namespace Engine;

namespace {

constexpr int UsageError = 2;
constexpr Int2 DesktopWindow{540, 960};

// Plays a script from the line that the options name, and knows where it is for the report of a failure.
class Run {
public:
    explicit Run(const Options& options)
        : m_Options(options),
          m_Script(ReadScript(options.Script)),
          m_Session(std::filesystem::path(options.Script).stem().string(), options.ShotsFolder)
    {
        // The override must come before the claim, which is meant for this folder.
        DataFolder::Override(options.DataFolder);
        // A running game would write its own record back over whatever the script does.
        switch (DataFolder::Claim()) {
        case DataFolder::Ownership::Owned:
            break;
        case DataFolder::Ownership::InUse:
            throw std::runtime_error(fmt::format("{} is in use by a running game.", options.DataFolder));
        case DataFolder::Ownership::CannotLock:
            throw std::runtime_error(fmt::format("{} cannot be locked.", options.DataFolder));
        }
        Calendar::Set(DateTime::FromTicks(options.CalendarTicks));
        Seeds::Fix(options.Seed + options.NextLine);
        Screen::Resize(DesktopWindow);
    }

    bool Play()
    {
        try {
            PlayLines();
            m_Place = fmt::format("{}: the monkey with seed {}", m_Options.Script, m_Options.Seed);
            m_Session.Start();
            PlayMonkey(m_Session, m_Options.MonkeyTouches, m_Options.Seed);
            m_Place = fmt::format("{}: at the end", m_Options.Script);
            m_Session.Stop();
            return true;
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}\n  failed: {}\n", m_Place, error.what());
            fmt::print(stderr, "  screenshot: {}\n", m_Session.SaveScreenshot("failure").string());
            return false;
        }
    }

private:
    void PlayLines()
    {
        for (int index = 0; index < std::ssize(m_Script); ++index) {
            const ScriptLine& line = m_Script[index];
            // NextLine is an index from 0, so 3 passes over the first three lines. Setup steps
            // among them run again, because the new process has nothing of the old one's memory.
            if (index < m_Options.NextLine && !Step::Named(line.Step.Peek()).IsSetUp())
                continue;
            m_Place = fmt::format("{}: {}", line.Place, line.Text);
            Step::Run(m_Session, line.Step);
            m_Session.CheckHealth();
            if (m_Session.RequestedRestart)
                RestartAt(index + 1);
        }
    }

    [[noreturn]] void RestartAt(int line)
    {
        m_Session.Stop();
        Options next = m_Options;
        // The restarting line itself is behind us. The calendar moves on by the requested absence,
        // so the new process starts as if that time had passed.
        next.NextLine = line;
        next.CalendarTicks = (Calendar::Now() + m_Session.RequestedRestart->Absence).Ticks();
        next.Relaunch();
    }

    // Only a reference, so the options must outlive the run.
    const Options& m_Options;
    std::vector<ScriptLine> m_Script;
    Session m_Session;
    std::string m_Place;
};

} // namespace

} // namespace Playtest

int main(int argumentCount, char** arguments)
{
    using namespace Playtest;

    Options options;
    try {
        options = Options::Parse({arguments, static_cast<size_t>(argumentCount)});
    } catch (const std::exception& error) {
        fmt::print(stderr,
                   "{}\nusage: gloamrun-playtest [--data-dir DIR] [--shots DIR] [--seed N] [--monkey N] SCRIPT\n",
                   error.what());
        return UsageError;
    }

    bool hasPassed = false;
    try {
        hasPassed = Run(options).Play();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
    }
    // A restart never gets here, so the last process removes the folder; the flag reaches it with
    // the options. The Run above was a temporary and is already destroyed.
    if (options.IsDataTemporary)
        std::filesystem::remove_all(options.DataFolder);
    return hasPassed ? EXIT_SUCCESS : EXIT_FAILURE;
}
