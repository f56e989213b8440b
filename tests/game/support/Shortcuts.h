#pragma once

#include <functional>
#include <string>

// Ways to a later point of the running game, for tests and for playtest scripts. Each starts from wherever the game is,
// logs in as the device's guest if need be, and goes through the game's own changes of scene. It returns once the
// loading cover has opened.
namespace Testing::Shortcuts {

// Steps frames until the condition holds, and throws with the words if it never does.
using Waiter = std::function<void(const std::function<bool()>& condition, const std::string& whatFor)>;

// `prepare` may change the player before the first scene is chosen. This alone leaves the opening to be played.
void LogIn(const Waiter& waitUntil, const std::function<void()>& prepare = {});

// A player who has only seen the opening.
void ToPrison(const Waiter& waitUntil);

// For these three the player has escaped, owns a base and has claimed today's attendance.
void ToBase(const Waiter& waitUntil);
void ToMap(const Waiter& waitUntil);
// Without the story that plays on entering it, unless asked for.
void ToLevel(const Waiter& waitUntil, int levelId, bool withStory = false);

// "login", "opening", "level", "base", "map", or "loading" on the way between them.
std::string CurrentPlace();

// Whether the HUD's phone rings with a story call that waits to be answered.
bool IsPhoneRinging();

} // namespace Testing::Shortcuts
