#pragma once

#include "engine/core/Math.h"

// Fingers on the screen, in pixels. They enter as raw input, like a player's, and the frames go by as they move.
namespace Playtest {

class Session;

void Tap(Session& session, Engine::Vec2 point);
void Hold(Session& session, Engine::Vec2 point, double seconds);

// A drag rests before it lets go; a flick lets go at full speed.
enum class Release { AtRest, Moving };
void Drag(Session& session, Engine::Vec2 from, Engine::Vec2 to, Release release);

// Two fingers side by side, which end up `spread` pixels further apart.
void Pinch(Session& session, Engine::Vec2 center, float spread);
void TurnWheel(Session& session, Engine::Vec2 point, float notches);

} // namespace Playtest
