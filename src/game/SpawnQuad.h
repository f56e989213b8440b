#pragma once

#include "engine/gfx/Viewpoint.h"
#include "engine/input/PointerEvent.h"
#include "engine/motion/Tween.h"
#include "framework/core/MonoSingleton.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

// The one touch surface of the level map, the base and the battle, and the owner of the camera rig. A drag pans, a
// pinch or the wheel zooms, and in a level a tap or a held finger deploys zombies. It lies behind everything else, so
// a script on something touchable in the world hands its drags and scrolls on to it; see `SurfaceRelay`.
class SpawnQuad : public MonoSingleton<SpawnQuad>,
                  public PressTarget,
                  public ClickTarget,
                  public DragTarget,
                  public ScrollTarget {
public:
    // Of the current map rectangle.
    static inline float Width = 0;
    static inline float Height = 0;
    static inline float HalfWidth = 0;
    static inline float HalfHeight = 0;

    // Children of these names. The cut-scene camera takes over while its object is active.
    Handle<Viewpoint> VirtualCamera;
    Handle<Viewpoint> MovieVirtualCamera;
    Handle<SceneObject> CameraTarget;

    // Stories and tutorials switch the player's control off and on.
    bool CanControl = true;

    void SetMapRect(const Box& rect, Vec3 cameraPos);
    void SetCameraConfinerEnable(bool enable);

    // The size is half the height of the view, and is kept within the limits of the current map.
    void ScaleScreen(float delta);
    void SetVirtualCameraOrthographicSize(float size);
    Tween MoveVirtualCameraOrthographicSizeTo(float size, float time);

    Tween MoveTargetTo(Vec3 target, float duration, Callback<> onComplete = {});
    // Takes a second at most.
    Tween MoveTargetTo(Vec3 target);
    Tween MoveTargetToWithSpeed(Vec3 target, float speed);

    // Deploys from the selected slot, or shows why not.
    void SpawnZombie(Vec2 screenPosition);

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerClick(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnScroll(PointerEvent& event) override;

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    bool CanDeploy() const;
    bool UpdatePinch();
    void UpdateHold();

    float m_LastFrameDistanceBetweenTwoFinger = 0;
    Vec2 m_DownPos{};
    float m_DownTime = 0;
    bool m_IsDown = false;
    bool m_IsHold = false;
    bool m_ExitHoldCheck = false;
};

// Lets the player pan and zoom from something touchable in the world, such as a sign or a building.
class SurfaceRelay : public Component, public DragTarget, public ScrollTarget {
public:
    void OnDrag(PointerEvent& event) override { SpawnQuad::Instance().OnDrag(event); }
    void OnScroll(PointerEvent& event) override { SpawnQuad::Instance().OnScroll(event); }
};

} // namespace Gloamrun
