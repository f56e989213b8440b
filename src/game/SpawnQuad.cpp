/*
 * Turns touches and the wheel into camera movement and, in a level, into zombies. `SetMapRect`
 * supplies the limits that panning and zooming depend on. The pointer events record a press, and
 * `OnUpdate` decides in each frame whether it is a pinch or a hold. `OnDrag` reads that decision
 * through `m_IsHold`, so that a finger which deploys does not pan as well. `CanControl` switches
 * off the player's gestures, while the gliding methods still work.
 */
#include "game/SpawnQuad.h"

#include "engine/core/Time.h"
#include "engine/gfx/Camera.h"
#include "engine/host/Screen.h"
#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Binding.h"
#include "game/CenterControlComponent.h"
#include "game/Game.h"
#include "game/LevelScene.h"

namespace Gloamrun {

REGISTER_TYPES(SpawnQuad, SurfaceRelay);

namespace {

constexpr float SmallestSize = 7;
constexpr float LargestSizeOnLevelMap = 15;
constexpr float GlideSpeed = 10;
// In seconds. At `GlideSpeed` a distance of 5 takes 0.5 seconds, and anything beyond 10 takes one
// second.
constexpr float LongestGlide = 1;

// Gestures are measured on a screen of this height, so that they feel the same in a window of any size.
constexpr float GestureScreenHeight = 1920;
// At a camera size of 9, a pixel of the gesture screen moves the camera 0.01 units; at size 18 it
// moves 0.02, so the map keeps pace with the finger at any zoom.
constexpr float PanPerPixelAndSize = 0.01f / 9;
// Negative because a larger size shows more of the map: spreading the fingers by 100 pixels lowers
// the size by 2 and zooms in.
constexpr float ZoomPerPinchPixel = -0.02f;
constexpr float ZoomPerNotch = -1;

constexpr float HoldSeconds = 1;
constexpr float HoldTolerancePixels = 1;

// Larger than any view, and behind all else that can be touched.
constexpr float SurfaceExtent = 10000;
constexpr float SurfaceDepth = 1000;

float GestureScale()
{
    // A window 960 pixels high gives 2, so half as many pixels make the same gesture.
    return GestureScreenHeight / static_cast<float>(Screen::Size().y);
}

bool IsOnLevelMap()
{
    const Handle<LevelScene> map = Game::CenterControl ? Game::CenterControl->LevelScene : nullptr;
    return map && map->Object().IsActive();
}

float LimitSize(float size)
{
    const float largest =
        IsOnLevelMap() ? LargestSizeOnLevelMap : std::min(SpawnQuad::HalfWidth, SpawnQuad::HalfHeight) - 1;
    // The lower limit is applied last and wins where the two cross. A map of 12 by 10 gives min(6,
    // 5) - 1 = 4 as the largest size, and the result is 7.
    return std::max(size < largest ? size : largest, SmallestSize);
}

} // namespace

void SpawnQuad::OnCreated()
{
    SceneObject& surface = SceneObject::Create("Surface", &Object());
    surface.SetLocalPosition(Vec3{0, 0, SurfaceDepth});
    surface.Add<BoxCollider>().Size = {SurfaceExtent, SurfaceExtent};

    CameraTarget = SceneObject::Create("CameraTarget", &Object());
    VirtualCamera = SceneObject::Create("VirtualCamera", &Object()).Add<Viewpoint>();
    VirtualCamera->Follow = CameraTarget;
    MovieVirtualCamera = SceneObject::Create("MovieVirtualCamera", &Object(), false).Add<Viewpoint>();
    // The higher priority lets the cut-scene camera take over when its object is activated. That
    // object is created inactive, so the player's camera leads at first.
    MovieVirtualCamera->Priority = VirtualCamera->Priority + 1;
}

void SpawnQuad::SetMapRect(const Box& rect, Vec3 cameraPos)
{
    Object().SetPosition(Vec3{rect.Center(), 0});
    Width = rect.Size().x;
    Height = rect.Size().y;
    HalfWidth = Width / 2;
    HalfHeight = Height / 2;
    VirtualCamera->Confiner = rect;
    CameraTarget->SetPosition(cameraPos);
    // A change of 0 puts the current size through the new map's limits, so it has to follow the
    // half extents and the confiner. While `CanControl` is off it changes nothing.
    ScaleScreen(0);
}

void SpawnQuad::SetCameraConfinerEnable(bool enable)
{
    VirtualCamera->IsConfinerEnabled = enable;
}

void SpawnQuad::ScaleScreen(float delta)
{
    if (CanControl)
        SetVirtualCameraOrthographicSize(VirtualCamera->Size + delta);
}

void SpawnQuad::SetVirtualCameraOrthographicSize(float size)
{
    // Before the first map there are no limits to go by.
    if (VirtualCamera->Confiner)
        VirtualCamera->Size = LimitSize(size);
}

Tween SpawnQuad::MoveVirtualCameraOrthographicSizeTo(float size, float time)
{
    // Only the end value is limited, and only at the call. The steps are written straight to the
    // camera, so a map change on the way does not adjust them.
    return Tweens::Value(VirtualCamera, VirtualCamera->Size, LimitSize(size), time,
                         [this](float value) { VirtualCamera->Size = value; });
}

Tween SpawnQuad::MoveTargetTo(Vec3 target, float duration, Callback<> onComplete)
{
    // The target stays on the plane at z = 0, whatever depth the destination has.
    return Tweens::Move(CameraTarget, Vec3{target.x, target.y, 0}, duration).OnEnd(std::move(onComplete));
}

Tween SpawnQuad::MoveTargetTo(Vec3 target)
{
    return MoveTargetTo(target, std::min(glm::distance(CameraTarget->Position(), target) / GlideSpeed, LongestGlide));
}

Tween SpawnQuad::MoveTargetToWithSpeed(Vec3 target, float speed)
{
    // Measured in the plane, without z. The speed divides, so it must be above zero.
    return MoveTargetTo(target, glm::distance(Vec2{CameraTarget->Position()}, Vec2{target}) / speed);
}

void SpawnQuad::OnPointerDown(PointerEvent& event)
{
    m_DownTime = 0;
    m_DownPos = event.Position;
    m_ExitHoldCheck = false;
    m_IsDown = true;
}

void SpawnQuad::OnPointerUp(PointerEvent&)
{
    m_DownTime = 0;
    m_IsDown = false;
}

void SpawnQuad::OnPointerClick(PointerEvent& event)
{
    // The end of a pan is no tap: without the first check, letting go after a drag would deploy a
    // zombie.
    if (!event.IsDragging && CanDeploy())
        SpawnZombie(event.Position);
}

void SpawnQuad::OnDrag(PointerEvent& event)
{
    if (m_IsHold || !CanControl)
        return;
    const Camera& camera = Camera::Main();
    const Vec2 center = Object().Position();
    // How far the camera may stray from the map's middle. A half width of 45 and a view half width
    // of 20 leave 25 to either side. A negative value means that the view is wider than the map.
    const Vec2 freedom = Vec2{HalfWidth, HalfHeight} - camera.HalfExtents();
    // The movement is subtracted: the camera goes against the finger, so the map appears to go
    // with it.
    const Vec2 wanted =
        Vec2{CameraTarget->Position()} - event.Delta * GestureScale() * PanPerPixelAndSize * camera.Size;
    // Not a clamp: the bounds cross where the map is smaller than the view.
    CameraTarget->SetPosition(glm::min(glm::max(wanted, center - freedom), center + freedom));
}

void SpawnQuad::OnScroll(PointerEvent& event)
{
    ScaleScreen(event.Scroll * ZoomPerNotch);
}

void SpawnQuad::OnUpdate()
{
    // Cleared in each frame and set again only by `UpdateHold`, so a second finger or a release
    // ends the hold.
    m_IsHold = false;
    if (!UpdatePinch())
        UpdateHold();
}

bool SpawnQuad::CanDeploy() const
{
    return CenterControlComponent::IsInLevel && CanControl;
}

bool SpawnQuad::UpdatePinch()
{
    const std::span<const Touch> touches = Input::Touches();
    if (touches.size() < 2)
        return false;
    const float distance = glm::distance(touches[0].Position, touches[1].Position) * GestureScale();
    // When a finger has just landed, the stored distance belongs to an earlier pinch and would
    // make the zoom jump. That frame only records the new distance.
    if (touches[0].Phase != TouchPhase::Began && touches[1].Phase != TouchPhase::Began)
        ScaleScreen((distance - m_LastFrameDistanceBetweenTwoFinger) * ZoomPerPinchPixel);
    m_LastFrameDistanceBetweenTwoFinger = distance;
    return true;
}

// Once a hold is established it follows the finger, and the finger no longer pans.
void SpawnQuad::UpdateHold()
{
    if (!m_IsDown || m_ExitHoldCheck)
        return;
    // Time grows only while the pointer stays within a pixel of the press. Moving away sooner
    // rules out a hold until the next press. Once held, the distance is no longer tested, and
    // `SpawnZombie` is called in each frame at the finger's current position.
    m_IsHold = m_DownTime > HoldSeconds && CanDeploy();
    if (m_IsHold)
        SpawnZombie(Input::PointerPosition());
    else if (glm::distance(m_DownPos, Input::PointerPosition()) < HoldTolerancePixels)
        m_DownTime += Time::Delta();
    else
        m_ExitHoldCheck = true;
}

} // namespace Gloamrun
