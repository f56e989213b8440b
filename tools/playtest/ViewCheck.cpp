#include "ViewCheck.h"

#include "battle/core/BattleWorld.h"
#include "battle/core/UnitComponents.h"
#include "engine/entities/World.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/InstancedQuads.h"
#include "engine/gfx/Viewpoint.h"
#include "engine/widgets/Canvas.h"
#include "game/CenterControlComponent.h"
#include "game/Game.h"
#include "levels/conversion/Map.h"
#include "render/sprites/SpriteComponents.h"
#include "ui/hud/HUDComponent.h"
#include "ui/hud/Loading.h"

namespace Playtest {

using namespace Gloamrun;

namespace {

// For the rounding of a view that lies against an edge.
constexpr float Tolerance = 0.01f;
// A body that a vehicle flings flies off the map, and fades out before it has grown large enough to reach back into
// the view from further out than this.
constexpr float StrayDistance = 8;

Box Grown(const Box& box, float by)
{
    return {box.Min - Vec2{by}, box.Max + Vec2{by}};
}

bool IsInside(const Box& inner, const Box& outer)
{
    return glm::all(glm::greaterThanEqual(inner.Min, outer.Min)) && glm::all(glm::lessThanEqual(inner.Max, outer.Max));
}

float DistanceOutside(Vec2 point, const Box& box)
{
    return glm::length(point - glm::clamp(point, box.Min, box.Max));
}

std::string Describe(const Box& box)
{
    return fmt::format("({:.1f}, {:.1f}) to ({:.1f}, {:.1f})", box.Min.x, box.Min.y, box.Max.x, box.Max.y);
}

bool IsCovered()
{
    const Handle<Loading> cover = Game::HUD ? Game::HUD->Loading : nullptr;
    return !cover || cover->IsInLoading || cover->Canvas->IsEnabled();
}

std::optional<std::string> FindStraySprite(const Box& map, const Box& view)
{
    std::optional<std::string> fault;
    World& world = BattleWorld();
    world.Query<const SpriteMatrix, const SpriteColor>().ForEach(
        [&](Entity entity, const SpriteMatrix& matrix, const SpriteColor& color) {
            if (fault || color.Value.a <= 0)
                return;
            const Affine placement = QuadInstance::Flatten(matrix.Value);
            const float outside = DistanceOutside(placement.Origin, map);
            if (outside <= StrayDistance || !SpriteBounds(matrix.Value).Overlaps(view))
                return;
            const UnitData* unit = world.Find<UnitData>(entity);
            fault = fmt::format("the sprite of {} stands at ({:.1f}, {:.1f}), {:.0f} units outside the map, and is so "
                                "large ({:.0f} units high) that it shows in the view",
                                unit ? fmt::format("a {}", EnumName(unit->UnitType)) : "an entity", placement.Origin.x,
                                placement.Origin.y, outside, glm::length(placement.AxisY));
        });
    return fault;
}

} // namespace

Box SpriteBounds(const Mat4& matrix)
{
    // The quad that the matrix places is a unit wide and high and stands on the middle of its bottom edge.
    constexpr Box SpriteQuad{{-0.5f, 0}, {0.5f, 1}};
    return BoundsOf(SpriteQuad, QuadInstance::Flatten(matrix));
}

std::optional<std::string> FindBattleViewFault()
{
    if (!CenterControlComponent::IsInLevel || !Game::CenterControl || IsCovered())
        return {};
    const Map* map = Game::CenterControl->CurrentMap.Get();
    if (!map || !map->Object().IsActive())
        return {};
    // A shake moves the view after it has been kept inside the map.
    const Viewpoint* live = Viewpoint::Live();
    const float shake = live ? std::max(live->ShakeAmplitude, 0.0f) : 0;
    const Box view = Camera::Main().View();
    if (!IsInside(view, Grown(map->Size, shake + Tolerance)))
        return fmt::format("the battle's view {} reaches beyond the map {}", Describe(view), Describe(map->Size));
    return FindStraySprite(map->Size, view);
}

} // namespace Playtest
