#pragma once

#include "Session.h"
#include "engine/scene/SceneObject.h"

namespace Playtest {

// What a player sees on the screen, and can reach there.

struct ShownText {
    Engine::SceneObject* Object;
    std::string Text; // Without its tags.
};
std::vector<ShownText> ShownTexts();
std::string PlainText(const std::string& richText);

// Active, on an enabled canvas and not faded out.
bool IsShown(const Engine::SceneObject& object);

// Each name of the path may lie at any depth below the one before. A name that no object has may be a component's type
// name, and "[2]" is the third child that shows.
std::vector<Engine::SceneObject*> FindShown(std::string_view path);

// Fails when nothing of that path shows.
Engine::SceneObject& RequireShown(std::string_view path);

// The middle of the object on the screen.
Engine::Vec2 ScreenPointOf(const Engine::SceneObject& object);

// Why a finger at this point would not work the control: it is off the screen, covered or disabled.
Obstacle WhyUnreachable(const Engine::SceneObject& control, Engine::Vec2 point);

// The same for a point of the world, which only the interface can cover.
Obstacle WhyUnreachable(Engine::Vec2 point);

bool IsEnabled(const Engine::SceneObject& control);

// Every object that shows and takes pointer events.
std::vector<Engine::SceneObject*> ShownControls();

} // namespace Playtest
