#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Journal.h"
#include "engine/host/Offscreen.h"

#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

namespace Playtest {

// What keeps a script from going on, in words; nothing once it can.
using Obstacle = std::optional<std::string>;

// One life of the game under a script: it steps the frames and the calendar, and fails on what no player should meet.
class Session {
public:
    static constexpr double DefaultLimitSeconds = 30;

    struct Restart {
        Engine::TimeSpan Absence;
        bool IsKilled = false;
    };

    Session(std::string script, std::filesystem::path shotsFolder);

    // The script's name, without its folder and extension.
    const std::string& Script() const { return m_Script; }

    // Starts the game, or the sample that takes its place, unless it runs already.
    void Start();
    void UseSample(std::string address);
    // Quits as a player would, unless the game is to be killed.
    void Stop();

    void StepFrames(int count = 1);
    void StepSeconds(double seconds);
    // Steps frames while there is an obstacle, and fails with it after so many seconds.
    void Await(const std::function<Obstacle()>& findObstacle, double limitSeconds = DefaultLimitSeconds);

    // The same, but runs an action over and over. A wait inside the action is given up once the obstacle is gone.
    void Repeat(const std::function<void()>& action, const std::function<Obstacle()>& findObstacle,
                double limitSeconds);

    // From now on errors that contain this text are no failure; that none came, when the game stops, is.
    void ExpectError(std::string text);
    // Fails on an error that was logged, or a missing text that shows.
    void CheckHealth();

    std::filesystem::path SaveScreenshot(const std::string& name);
    Engine::Picture Capture() { return m_Offscreen.Capture(); }

    std::optional<Restart> RequestedRestart;

private:
    struct ExpectedError {
        std::string Text;
        bool WasSeen = false;
    };

    void NoteProblem(const std::string& message);
    void FailOnProblem();

    std::string m_Script;
    std::filesystem::path m_ShotsFolder;
    std::string m_Sample;
    bool m_IsStarted = false;
    std::function<Obstacle()> m_RepeatWhile;
    Engine::Offscreen m_Offscreen;

    std::mutex m_ProblemMutex; // Any thread may log.
    std::vector<ExpectedError> m_ExpectedErrors;
    Obstacle m_FirstProblem;
    Engine::Journal::Subscription m_Log;
};

} // namespace Playtest
