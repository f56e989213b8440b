#include "Monkey.h"

#include "Controls.h"
#include "Gestures.h"
#include "engine/host/Screen.h"
#include "engine/input/Input.h"

#include <random>

namespace Playtest {

using namespace Engine;

namespace {

constexpr float ControlShare = 0.6f;
constexpr float LongestHoldSeconds = 1.5f;
constexpr float LongestPauseSeconds = 0.6f;
constexpr float WidestPinch = 200;
constexpr float MostNotches = 3;

class Monkey {
public:
    Monkey(Session& session, uint32_t seed) : m_Session(session), m_Generator(seed) {}

    void Touch()
    {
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
        if (Input::IsEnteringText())
            Input::FeedText("<b>脑 {0}");
        m_Session.StepSeconds(Between(0, LongestPauseSeconds));
    }

private:
    float Between(float least, float most) { return std::uniform_real_distribution(least, most)(m_Generator); }

    Vec2 Anywhere() { return Vec2{Between(0, 1), Between(0, 1)} * Vec2(Screen::Size()); }

    Vec2 OnSomeControl()
    {
        std::vector<SceneObject*> controls = ShownControls();
        std::ranges::shuffle(controls, m_Generator);
        for (const SceneObject* control : controls) {
            const Vec2 point = ScreenPointOf(*control);
            if (!WhyUnreachable(*control, point))
                return point;
        }
        return Anywhere();
    }

    Session& m_Session;
    std::mt19937 m_Generator;
};

} // namespace

void PlayMonkey(Session& session, int touches, uint32_t seed)
{
    Monkey monkey(session, seed);
    for (int touch = 0; touch < touches; ++touch)
        monkey.Touch();
}

} // namespace Playtest
