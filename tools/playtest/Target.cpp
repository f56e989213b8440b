#include "Target.h"

#include "Controls.h"
#include "engine/gfx/Camera.h"
#include "engine/host/Screen.h"

#include <utility>

namespace Playtest {

using namespace Engine;

namespace {

constexpr double PatienceSeconds = 10;

// In pixels a frame. A button that bobs gently counts as still; one that is flying in does not.
constexpr float StillSpeed = 2;

} // namespace

Target::Target(Words& words)
{
    if (words.TakeIf("world"))
        m_Kind = Kind::World;
    else if (words.TakeIf("screen"))
        m_Kind = Kind::Screen;
    else if (words.TakeIf("label"))
        m_Kind = Kind::Label;

    if (m_Kind == Kind::World || m_Kind == Kind::Screen)
        m_Point = {words.TakeNumber(), words.TakeNumber()};
    else
        m_Name = words.Take();
}

Vec2 Target::Reach(Session& session) const
{
    std::optional<Vec2> last;
    session.Await(
        [&]() -> Obstacle {
            Vec2 point{};
            if (const Obstacle obstacle = FindReachablePoint(point)) {
                last.reset();
                return obstacle;
            }
            const std::optional<Vec2> before = std::exchange(last, point);
            return before && glm::distance(*before, point) <= StillSpeed ? Obstacle() : "it keeps moving";
        },
        PatienceSeconds);
    return *last;
}

bool Target::IsReachable() const
{
    Vec2 point{};
    return !FindReachablePoint(point);
}

Vec2 Target::Locate() const
{
    if (m_Kind == Kind::World)
        return Camera::Main().WorldToScreen(m_Point);
    if (m_Kind == Kind::Screen)
        return m_Point * Vec2(Screen::Size());
    const std::vector<SceneObject*> matches = Matches();
    if (matches.empty())
        Fail("\"{}\" does not show", m_Name);
    return ScreenPointOf(*matches.front());
}

std::vector<SceneObject*> Target::Matches() const
{
    if (m_Kind == Kind::Path)
        return FindShown(m_Name);
    std::vector<SceneObject*> matches;
    for (const ShownText& shown : ShownTexts()) {
        if (shown.Text == m_Name)
            matches.push_back(shown.Object);
    }
    return matches;
}

// Of several controls with one name, such as the close buttons of stacked dialogs, the one within reach is meant.
Obstacle Target::FindReachablePoint(Vec2& point) const
{
    if (m_Kind == Kind::World || m_Kind == Kind::Screen) {
        point = Locate();
        return m_Kind == Kind::World ? WhyUnreachable(point) : std::nullopt;
    }
    Obstacle obstacle = fmt::format("\"{}\" does not show", m_Name);
    for (const SceneObject* control : Matches()) {
        point = ScreenPointOf(*control);
        obstacle = WhyUnreachable(*control, point);
        if (!obstacle)
            break;
    }
    return obstacle;
}

} // namespace Playtest
