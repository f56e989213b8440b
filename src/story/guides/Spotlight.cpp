/*
 * Draws a dark layer with a round hole and lets touches on the hole reach the control beneath.
 * UseMask aims the hole and sets its first radius; OnUpdate then follows the target and eases the
 * radius towards it. UITouchPass searches the objects under the pointer for one to take the event,
 * while UIGetTouch runs a stored action on a press or a tap. A guide puts both on the same object,
 * so that one tap works the control and also advances the lesson.
 */
#include "story/guides/Spotlight.h"

#include "engine/core/Time.h"
#include "engine/input/Pointers.h"
#include "engine/input/Raycaster.h"
#include "engine/motion/SmoothDamp.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Rect.h"

namespace Gloamrun {

REGISTER_TYPES(Guide, UITouchPass, UIGetTouch);

namespace {

constexpr std::string_view CenterParameter = "_Center";
constexpr std::string_view RadiusParameter = "_Silder";
constexpr float ShrinkSeconds = 0.1f;

} // namespace

// Fetched on first use and kept; until then OnUpdate has nothing to do.
Material& Guide::GetMaterial()
{
    if (!m_Material)
        m_Material = Object().Require<Image>().GetMaterial();
    return *m_Material;
}

// The shader measures in the units of the canvas, from its centre, whatever part of it the darkening covers.
Vec2 Guide::WordToCanvasPos(Vec3 worldPosition) const
{
    const Canvas* canvas = Canvas::RootOf(Object());
    const SceneObject& space = canvas ? canvas->Object() : Object();
    return space.LocalToWorld().Inverse().Point(Vec2(worldPosition));
}

// Needs a Target. The radius is half the diagonal, so the circle runs through the corners: a
// control of 60 by 80 has a diagonal of 100 and gets a radius of 50.
Vec2 Guide::AimAtTarget()
{
    const std::array<Vec2, 4> corners = Target->WorldCorners(); // Bottom left, top left, top right, bottom right.
    m_Diameter = glm::distance(WordToCanvasPos(Vec3{corners[0], 0}), WordToCanvasPos(Vec3{corners[2], 0})) / 2;
    // Takes the width from the bottom edge and the height from the left one, which fits a
    // rectangle that is not rotated.
    const Vec2 worldCentre{corners[0].x + (corners[3].x - corners[0].x) / 2,
                           corners[0].y + (corners[1].y - corners[0].y) / 2};
    const Vec2 centre = WordToCanvasPos(Vec3{worldCentre, 0});
    GetMaterial().SetVector(CenterParameter, {centre.x, centre.y, 0, 0});
    return centre;
}

void Guide::UseMask()
{
    Material& material = GetMaterial();
    if (!Target)
        return;
    const Vec2 centre = AimAtTarget();

    // The animation starts from the farthest canvas corner, so the hole first uncovers the whole
    // screen. For a target in the middle of a 1920 by 1080 canvas that is about 1101.
    if (const Canvas* canvas = Canvas::RootOf(Object()))
        for (const Vec2 corner : canvas->GetRect().WorldCorners())
            m_Current = std::max(m_Current, glm::distance(WordToCanvasPos(Vec3{corner, 0}), centre));
    material.SetFloat(RadiusParameter, IsPlayAnim ? m_Current : m_Diameter);
}

void Guide::UseMask(Vec3 worldCentre, float radius)
{
    // Without this, OnUpdate would pull the hole back to the earlier control.
    Target = nullptr;
    Material& material = GetMaterial();
    const Vec2 centre = WordToCanvasPos(worldCentre);
    material.SetVector(CenterParameter, {centre.x, centre.y, 0, 0});
    material.SetFloat(RadiusParameter, radius);
}

void Guide::ResetMaterial()
{
    Target = nullptr;
    Material& material = GetMaterial();
    material.SetVector(CenterParameter, {0, 0, 0, 0});
    material.SetFloat(RadiusParameter, 0);
}

void Guide::OnUpdate()
{
    if (!m_Material)
        return;
    // A window may still be sliding in, and the hole keeps to its control.
    if (Target && GetMaterial().GetFloat(RadiusParameter) > 0)
        AimAtTarget();
    if (!IsPlayAnim)
        return;
    // m_YVelocity carries the speed from frame to frame, which keeps the easing smooth.
    const float radius = SmoothDamp(m_Current, m_Diameter, m_YVelocity, ShrinkSeconds, Time::Delta());
    // Stops writing once the hole has settled. The tolerance grows with the radius: at 1000 a
    // change of up to 0.01 is ignored, below 1 only 0.00001.
    if (std::abs(radius - m_Current) <= 1e-5f * std::max(1.0f, std::abs(radius)))
        return;
    m_Current = radius;
    m_Material->SetFloat(RadiusParameter, radius);
}

// Skips the pass's own object, its children and the darkening, then sends the event to the first
// handler found.
SceneObject* UITouchPass::PassEvent(PointerAction action, PointerEvent& event) const
{
    for (const RaycastHit& hit : Raycaster::All(event.Position)) {
        SceneObject* object = hit.Object.Get();
        if (!object || object->IsInside(Object()) || object == Mask.Get())
            continue;
        SceneObject* handler = Pointers::FindHandler(object, action);
        if (!handler) {
            const Graphic* picture = object->Get<Graphic>();
            // A picture that takes raycasts but handles nothing still covers what lies behind it,
            // so the search ends here.
            if (picture && picture->IsRaycastTarget())
                return nullptr;
            continue;
        }
        // Two overlapping passes could otherwise send the same event back and forth without end.
        if (handler->Get<UITouchPass>())
            return nullptr;
        Pointers::Send(handler, action, event);
        return handler;
    }
    return nullptr;
}

void UITouchPass::OnPrepareDrag(PointerEvent& event)
{
    m_CacheGameObject = PassEvent(PointerAction::PrepareDrag, event);
}

void UITouchPass::OnBeginDrag(PointerEvent& event)
{
    // Searches anew, so the drag belongs to whatever takes its beginning, even if the preparation
    // found another object.
    m_CacheGameObject = PassEvent(PointerAction::BeginDrag, event);
}

void UITouchPass::OnDrag(PointerEvent& event)
{
    // Goes to the remembered control without a search, so the drag continues when the pointer
    // leaves the hole.
    Pointers::Send(m_CacheGameObject.Get(), PointerAction::Drag, event);
}

void UITouchPass::OnEndDrag(PointerEvent& event)
{
    Pointers::Send(m_CacheGameObject.Get(), PointerAction::EndDrag, event);
    m_CacheGameObject = nullptr;
}

void UITouchPass::OnScroll(PointerEvent& event)
{
    Pointers::Send(m_CacheGameObject.Get(), PointerAction::Scroll, event);
}

// The action is taken out before it runs, so one that it stores for the next press is kept.
void UIGetTouch::OnPointerDown(PointerEvent&)
{
    std::exchange(OnClickPressAction, {})();
}

void UIGetTouch::OnPointerClick(PointerEvent&)
{
    std::exchange(OnClickAction, {})();
}

} // namespace Gloamrun
