/*
 * Turns a script's words for a place into a screen point, and waits until a touch there would
 * arrive. The constructor reads the kind and its operands, and the point is worked out anew on
 * every call, so it follows the camera, the widgets and the battle's sprites. Reach polls
 * FindReachablePoint once per check and wants two close points in a row, while Locate gives a
 * point without asking whether it can be touched.
 */
#include "Target.h"

#include "Controls.h"
#include "ViewCheck.h"
#include "battle/core/BattleWorld.h"
#include "engine/entities/World.h"
#include "engine/gfx/Camera.h"
#include "engine/host/Screen.h"
#include "engine/scene/SceneReference.h"
#include "game/CenterControlComponent.h"
#include "game/Game.h"
#include "levels/conversion/Conversion.h"
#include "levels/conversion/Map.h"
#include "render/sprites/SpriteComponents.h"

#include <utility>

namespace Playtest {

using namespace Engine;
using namespace Gloamrun;

namespace {

constexpr double PatienceSeconds = 10;

// In pixels a frame. A button that bobs gently counts as still; one that is flying in does not.
constexpr float StillSpeed = 2;

// An object that outlasts its conversion, such as a vehicle, knows its entity.
Vec2 PictureOfPlaced(const std::string& name)
{
    // Outside a level there may be no control or no map; both cases end in the same failure as an
    // unknown name.
    const Map* map = Game::CenterControl ? Game::CenterControl->CurrentMap.Get() : nullptr;
    SceneObject* placed = map ? SceneReference{name}.Find(map->Object()) : nullptr;
    if (!placed)
        Fail("the map has placed nothing named \"{}\"", name);
    if (!placed->Get<EntityConverter>())
        Fail("\"{}\" has not become a part of the battle", name);
    const Entity entity = EntityConverter::PrimaryEntity(placed);
    const SpriteMatrix* picture = entity ? BattleWorld().Find<SpriteMatrix>(entity) : nullptr;
    if (!picture)
        Fail("\"{}\" is no picture in the battle", name);
    // The middle of the drawn picture, in world units; Locate turns it into pixels.
    return SpriteBounds(picture->Value).Center();
}

} // namespace

Target::Target(Words& words)
{
    // Without a leading keyword the kind stays Path, and the first word itself is the name.
    if (words.TakeIf("world"))
        m_Kind = Kind::World;
    else if (words.TakeIf("screen"))
        m_Kind = Kind::Screen;
    else if (words.TakeIf("label"))
        m_Kind = Kind::Label;
    else if (words.TakeIf("placed"))
        m_Kind = Kind::Placed;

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
                // Forgetting the last point makes a target that was blocked in between prove its
                // stillness afresh.
                last.reset();
                return obstacle;
            }
            const std::optional<Vec2> before = std::exchange(last, point);
            // The first reachable check has nothing to compare with and counts as moving. After
            // that, going from (100, 50) to (101, 51) is about 1.4 pixels and passes, while going
            // on to (104, 51) would be 3 and keeps waiting.
            return before && glm::distance(*before, point) <= StillSpeed ? Obstacle() : "it keeps moving";
        },
        PatienceSeconds);
    // Await comes back only without an obstacle, and then the last check has just set this.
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
    // Fractions of the screen: 0.5 0.5 on 1920 by 1080 gives (960, 540).
    if (m_Kind == Kind::Screen)
        return m_Point * Vec2(Screen::Size());
    if (m_Kind == Kind::Placed)
        return Camera::Main().WorldToScreen(PictureOfPlaced(m_Name));
    const std::vector<SceneObject*> matches = Matches();
    if (matches.empty())
        Fail("\"{}\" does not show", m_Name);
    // Takes the first match, even where FindReachablePoint would settle on a later one.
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
    if (m_Kind == Kind::World || m_Kind == Kind::Screen || m_Kind == Kind::Placed) {
        point = Locate();
        // A screen point is taken as it is, with no check of what lies there. For a placed name,
        // Locate fails outright if there is no picture, instead of giving an obstacle.
        return m_Kind == Kind::Screen ? std::nullopt : WhyUnreachable(point);
    }
    // Stands if nothing matches; otherwise the obstacle of the last control tried is reported. The
    // point is meant for use only when no obstacle is returned.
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
