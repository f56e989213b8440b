#pragma once

#include "Session.h"
#include "Words.h"
#include "engine/scene/SceneObject.h"

namespace Playtest {

// A place on the screen as a script names it: a control's path, `label TEXT`, `world X Y`, `screen X Y` in fractions
// from the bottom left, or `placed NAME`, the middle of the picture of what the map placed under that name, such as a
// vehicle, where it is now.
class Target {
public:
    explicit Target(Words& words);

    // Waits until it shows, stands still and would get a touch, and gives its point.
    Engine::Vec2 Reach(Session& session) const;

    bool IsReachable() const;

    // Where it is now, whether or not a touch would get there.
    Engine::Vec2 Locate() const;

private:
    enum class Kind { Path, Label, World, Screen, Placed };

    std::vector<Engine::SceneObject*> Matches() const;
    Obstacle FindReachablePoint(Engine::Vec2& point) const;

    Kind m_Kind = Kind::Path;
    std::string m_Name;
    Engine::Vec2 m_Point{};
};

} // namespace Playtest
