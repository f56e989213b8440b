/*
 * Plays the game with random gestures and fails when it gets stuck. Every touch picks a point and
 * a gesture, types into a text field if one is open, waits a random moment and then checks for a
 * way on. Two counters of game time, one for having nothing to touch and one for darkness, carry
 * over from touch to touch. The random choices come from a single generator, so adding or
 * reordering a draw changes what a seed plays.
 */
#include "Monkey.h"

#include "Controls.h"
#include "Gestures.h"
#include "Words.h"
#include "engine/core/Time.h"
#include "engine/host/Screen.h"
#include "engine/input/Input.h"
#include "framework/debug/DebugComponent.h"

#include <random>

namespace Playtest {

using namespace Engine;

namespace {

constexpr float ControlShare = 0.6f;
constexpr float LongestHoldSeconds = 1.5f;
constexpr float LongestPauseSeconds = 0.6f;
constexpr float WidestPinch = 200;
constexpr float MostNotches = 3;

// Longer than any scene change or story beat, which may leave nothing to touch or the screen black for a while.
constexpr double LongestStandstillSeconds = 60;
constexpr int TouchesBetweenLooks = 20;
constexpr double DarkestLight = 6.0 / 255;

// The light of the whole screen, from 0 to 1.
double MeanLight(const Picture& picture)
{
    double sum = 0;
    for (int y = 0; y < picture.Size().y; ++y) {
        for (int x = 0; x < picture.Size().x; ++x) {
            const Pixel pixel = picture.At(x, y);
            sum += pixel.R + pixel.G + pixel.B;
        }
    }
    // Three channels of up to 255 make white 1. A screen with every channel at 5 gives about 0.02,
    // which is below DarkestLight. The maximum avoids a division by zero for an empty picture.
    return sum / (3.0 * 255 * std::max(1, picture.Size().x * picture.Size().y));
}

class Monkey {
public:
    Monkey(Session& session, uint32_t seed) : m_Session(session), m_Generator(seed) {}

    void Touch()
    {
        // The distribution yields an index into its weights, so the enumerators must keep the same
        // order as the numbers below. The weights add up to 100 and read as percentages.
        enum Gesture { Tapping, DoubleTapping, Holding, Flicking, Pinching, Scrolling };
        const Vec2 point = Between(0, 1) < ControlShare ? OnSomeControl() : Anywhere();
        switch (std::discrete_distribution({60, 10, 5, 15, 5, 5})(m_Generator)) {
        case DoubleTapping:
            Tap(m_Session, point);
            [[fallthrough]];
        case Tapping:
            Tap(m_Session, point);
            break;
        case Holding:
            Hold(m_Session, point, Between(0, LongestHoldSeconds));
            break;
        case Flicking:
            Drag(m_Session, point, Anywhere(), Release::Moving);
            break;
        case Pinching:
            Pinch(m_Session, point, Between(-WidestPinch, WidestPinch));
            break;
        case Scrolling:
            TurnWheel(m_Session, point, Between(-MostNotches, MostNotches));
            break;
        }
        // The text mixes a markup tag, a character outside ASCII and a placeholder, so whatever
        // handles the input meets them all.
        if (Input::IsEnteringText())
            Input::FeedText("<b>脑 {0}");
        m_Session.StepSeconds(Between(0, LongestPauseSeconds));
        LookForAWayOut();
    }

private:
    float Between(float least, float most) { return std::uniform_real_distribution(least, most)(m_Generator); }

    // Braces fix the order of the two draws, x before y; parentheses would leave it to the
    // compiler.
    Vec2 Anywhere() { return Vec2{Between(0, 1), Between(0, 1)} * Vec2(Screen::Size()); }

    std::vector<SceneObject*> ReachableControls()
    {
        std::vector<SceneObject*> controls = ShownControls();
        std::erase_if(controls, [](const SceneObject* control) {
            return WhyUnreachable(*control, ScreenPointOf(*control)).has_value();
        });
        return controls;
    }

    Vec2 OnSomeControl()
    {
        std::vector<SceneObject*> controls = ReachableControls();
        // Without this check, size() - 1 would wrap around to a huge index.
        if (controls.empty())
            return Anywhere();
        return ScreenPointOf(*controls[std::uniform_int_distribution<size_t>(0, controls.size() - 1)(m_Generator)]);
    }

    // A player must never be left with nothing to touch, or with a black screen, for good.
    void LookForAWayOut()
    {
        // Time is counted in frames, not by the clock: 30 frames at a target rate of 60 are half a
        // second, however fast they ran.
        const double seconds = static_cast<double>(Time::FrameCount() - m_LastFrame) / Time::TargetFrameRate;
        m_LastFrame = Time::FrameCount();
        m_UntouchableSeconds = ReachableControls().empty() ? m_UntouchableSeconds + seconds : 0;
        if (m_UntouchableSeconds > LongestStandstillSeconds)
            Fail("for {} s nothing on the screen could be touched", LongestStandstillSeconds);

        m_DarkSeconds += seconds;
        // Reading back the screen is left to every 20th touch, but dark time adds up on each. A
        // light picture sets it to zero, so failing takes a dark picture and over 60 s since the
        // last light one.
        if (++m_Touches % TouchesBetweenLooks != 0)
            return;
        if (MeanLight(m_Session.Capture()) >= DarkestLight)
            m_DarkSeconds = 0;
        else if (m_DarkSeconds > LongestStandstillSeconds)
            Fail("the screen has been dark for {} s", LongestStandstillSeconds);
    }

    Session& m_Session;
    std::mt19937 m_Generator;
    int m_Touches = 0;
    // Starts at the current frame, so the time the script took does not count.
    int64_t m_LastFrame = Time::FrameCount();
    double m_UntouchableSeconds = 0;
    double m_DarkSeconds = 0;
};

// Players of a release build have no debug console, which can delete the save or send mail; the monkey plays as one.
void HideDebugConsole()
{
    if (const auto* debug = SceneObject::FindOfType<QuorvexFramework::DebugComponent>())
        debug->Object().At("Canvas").SetActive(false);
}

} // namespace

void PlayMonkey(Session& session, int touches, uint32_t seed)
{
    HideDebugConsole();
    Monkey monkey(session, seed);
    for (int touch = 0; touch < touches; ++touch)
        monkey.Touch();
}

} // namespace Playtest
