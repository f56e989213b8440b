/*
 * Drives the game or a sample frame by frame for a script, and turns problems seen on the way into
 * failures. Start comes first, then the stepping and waiting methods, then Stop. Logged errors and
 * the checks made while stepping all go through NoteProblem, which keeps the first unexpected one.
 * FailOnProblem raises it later, from the session's own calls.
 */
#include "Session.h"

#include "Controls.h"
#include "CoverCheck.h"
#include "ViewCheck.h"
#include "Words.h"
#include "engine/assets/ContentFiles.h"
#include "engine/core/Time.h"
#include "engine/host/Calendar.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Template.h"
#include "game/Start.h"

#include <utility>

namespace Playtest {

using namespace Engine;

namespace {

constexpr float FrameSeconds = 1.0f / Time::TargetFrameRate;
constexpr std::string_view MissingTextMark = "<NoKey>";

// Reading every text is the dearest part of a quiet frame.
constexpr int FramesBetweenTextChecks = 5;

// Leaves a repeated action that is waiting for something which no longer matters.
struct RepeatIsDone {};

} // namespace

Session::Session(std::string script, std::filesystem::path shotsFolder)
    : m_Script(std::move(script)),
      m_ShotsFolder(std::move(shotsFolder)),
      m_Log([this](Severity severity, const std::string& message) {
          // Only recorded here, so that no exception passes through the code that logged the
          // error.
          if (severity == Severity::Error)
              NoteProblem("an error was logged: " + message);
      })
{
}

void Session::Start()
{
    // A second call does nothing, and the flag is set before the launch, so UseSample is refused
    // from here on.
    if (std::exchange(m_IsStarted, true))
        return;
    if (m_Sample.empty()) {
        Gloamrun::StartGame();
    } else {
        ContentFiles::Mount(ContentFiles::BuildFolder() / "test-content");
        Instantiate(m_Sample);
    }
    StepFrames();
}

void Session::UseSample(std::string address)
{
    if (m_IsStarted)
        Fail("a sample must be named before the game starts");
    m_Sample = std::move(address);
}

void Session::Stop()
{
    {
        // The block frees the mutex before ShutDown, since errors logged there come back through
        // NoteProblem, which takes it too. An expected error must therefore have come before the
        // shutdown.
        const std::scoped_lock lock(m_ProblemMutex);
        for (const ExpectedError& error : m_ExpectedErrors) {
            if (!error.WasSeen)
                Fail("the expected error \"{}\" did not come", error.Text);
        }
    }
    if (!RequestedRestart || !RequestedRestart->IsKilled)
        FrameLoop::ShutDown();
    // Last, so that an error logged during the shutdown still fails the script.
    FailOnProblem();
}

void Session::StepFrames(int count)
{
    for (int frame = 0; frame < count; ++frame) {
        Calendar::Advance({TimeSpan::TicksPerSecond / Time::TargetFrameRate});
        FrameLoop::Step(FrameSeconds);
        // Counts the game's frames, not this loop's, so a script that steps one frame at a time
        // still gets its texts checked.
        if (Time::FrameCount() % FramesBetweenTextChecks == 0)
            CheckHealth();
        if (const Obstacle fault = FindBattleViewFault())
            NoteProblem(*fault);
        if (const Obstacle fault = FindWordsUnderCover())
            NoteProblem(*fault);
        FailOnProblem();
    }
}

// Rounds to the nearest whole frame: at 60 frames a second, 0.33 s gives 20 frames, and 0.008 s
// gives none.
void Session::StepSeconds(double seconds)
{
    StepFrames(static_cast<int>(std::lround(seconds * Time::TargetFrameRate)));
}

// Looks before it steps, so a condition that already holds costs no frame. The limit runs on
// RealNow, not on the count of frames, and the last obstacle found goes into the failure.
void Session::Await(const std::function<Obstacle()>& findObstacle, double limitSeconds)
{
    const double deadline = Time::RealNow() + limitSeconds;
    while (const Obstacle obstacle = findObstacle()) {
        if (Time::RealNow() >= deadline)
            Fail("after {} s, {}", limitSeconds, *obstacle);
        StepFrames();
        // Set while Repeat runs. An action may itself wait for something; once the obstacle of the
        // repeat is gone, that inner wait is abandoned by unwinding to Repeat.
        if (m_RepeatWhile && !m_RepeatWhile())
            throw RepeatIsDone{};
    }
}

void Session::Repeat(const std::function<void()>& action, const std::function<Obstacle()>& findObstacle,
                     double limitSeconds)
{
    const auto actOnObstacle = [&] {
        // Read before the action, so its effect is judged at the next look, after a frame has
        // passed.
        const Obstacle obstacle = findObstacle();
        if (obstacle)
            action();
        return obstacle;
    };
    // The bare condition, not actOnObstacle, or each test inside a wait would perform the action
    // again.
    m_RepeatWhile = findObstacle;
    try {
        Await(actOnObstacle, limitSeconds);
    } catch (RepeatIsDone) {
    }
    m_RepeatWhile = nullptr;
}

// Matches by part of the message, and only problems noted after this call, so it must come before
// the step that causes the error.
void Session::ExpectError(std::string text)
{
    const std::scoped_lock lock(m_ProblemMutex);
    m_ExpectedErrors.push_back({std::move(text)});
}

void Session::CheckHealth()
{
    for (const ShownText& shown : ShownTexts()) {
        if (shown.Text.find(MissingTextMark) != std::string::npos)
            NoteProblem(fmt::format("{} shows \"{}\"", shown.Object->Path(), shown.Text));
    }
    FailOnProblem();
}

std::filesystem::path Session::SaveScreenshot(const std::string& name)
{
    const std::filesystem::path file = m_ShotsFolder / (name + ".png");
    if (!m_Offscreen.Capture().SavePng(file))
        Fail("cannot write {}", file.string());
    return file;
}

// Each expected text found in the message is marked as seen, so one message can satisfy several.
// Of the unexpected ones only the first is kept.
void Session::NoteProblem(const std::string& message)
{
    const std::scoped_lock lock(m_ProblemMutex);
    bool isExpected = false;
    for (ExpectedError& error : m_ExpectedErrors) {
        if (message.find(error.Text) != std::string::npos)
            isExpected = error.WasSeen = true;
    }
    if (!isExpected && !m_FirstProblem)
        m_FirstProblem = message;
}

// The problem isn't cleared, so once one is noted each later call fails with it as well.
void Session::FailOnProblem()
{
    const std::scoped_lock lock(m_ProblemMutex);
    if (m_FirstProblem)
        Fail("{}", *m_FirstProblem);
}

} // namespace Playtest
