/*
 * Plays gestures by feeding touch and wheel events to the engine's input and stepping the session
 * between them. A press and its release are fed in separate steps, so the game gets to run while
 * the finger is down. Each call returns only once its gesture is over, and nothing is kept between
 * calls.
 */
#include "Gestures.h"

#include "Session.h"
#include "engine/input/Input.h"

namespace Playtest {

using namespace Engine;

namespace {

constexpr int FirstFinger = 0;
constexpr int SecondFinger = 1;
constexpr int MovingFrames = 10;
constexpr double RestSeconds = 0.5;
constexpr float NarrowestPinch = 60;

} // namespace

void Tap(Session& session, Vec2 point)
{
    Hold(session, point, 0);
}

void Hold(Session& session, Vec2 point, double seconds)
{
    Input::FeedTouchDown(FirstFinger, point);
    session.StepFrames();
    session.StepSeconds(seconds);
    Input::FeedTouchUp(FirstFinger, point);
    session.StepFrames();
}

void Drag(Session& session, Vec2 from, Vec2 to, Release release)
{
    Input::FeedTouchDown(FirstFinger, from);
    session.StepFrames();
    for (int frame = 1; frame <= MovingFrames; ++frame) {
        // Frame 1 is a tenth of the way and frame 10 lies at `to`, so the release there adds no
        // jump.
        Input::FeedTouchMove(FirstFinger, Lerp(from, to, static_cast<float>(frame) / MovingFrames));
        session.StepFrames();
    }
    if (release == Release::AtRest)
        session.StepSeconds(RestSeconds);
    Input::FeedTouchUp(FirstFinger, to);
    session.StepFrames();
}

void Pinch(Session& session, Vec2 center, float spread)
{
    const auto feedBoth = [&](void (*feed)(int, Vec2), float progress) {
        // Half the gap goes to either side of the center. A spread of 100 opens the gap from 60 to
        // 160; a spread of -200 starts at 260 and closes to 60, so the fingers never cross.
        const Vec2 reach{(NarrowestPinch + std::max(-spread, 0.0f) + spread * progress) / 2, 0};
        feed(FirstFinger, center - reach);
        feed(SecondFinger, center + reach);
        session.StepFrames();
    };
    feedBoth(Input::FeedTouchDown, 0);
    for (int frame = 1; frame <= MovingFrames; ++frame)
        feedBoth(Input::FeedTouchMove, static_cast<float>(frame) / MovingFrames);
    feedBoth(Input::FeedTouchUp, 1);
}

void TurnWheel(Session& session, Vec2 point, float notches)
{
    Input::FeedTouchMove(Input::MouseFinger, point);
    Input::FeedWheel(notches);
    session.StepFrames();
}

} // namespace Playtest
