#pragma once

#include "engine/gfx/Material.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene/Binding.h"
#include "ui/core/WidgetTypes.h"

namespace Gloamrun {

// Darkens the screen around a round hole over a control or a point of the world. It draws with the "Spotlight"
// material of its image, whose "_Center" and "_Silder" are in the spotlight's own units.
class Guide : public Component {
public:
    Handle<Rect> Target;
    bool IsPlayAnim = false; // The hole closes in on its target from the screen's far corner.
    FIELDS(IsPlayAnim)

    void UseMask();
    void UseMask(Vec3 worldCentre, float radius);
    void ResetMaterial();

    // A point of the world, in the units of the spotlight.
    Vec2 WordToCanvasPos(Vec3 worldPosition) const;
    float Radius() const { return m_Current; }

protected:
    void OnUpdate() override;

private:
    Material& GetMaterial();
    // Centres the hole on the target, and gives the centre.
    Vec2 AimAtTarget();

    std::shared_ptr<Material> m_Material;
    float m_Diameter = 0; // The target's radius.
    float m_Current = 0;
    float m_YVelocity = 0;
};

// Hands each touch that it hears on to the first control below it, as if it were not there. A drag that began there
// stays with that control.
class UITouchPass : public Component,
                    public HoverTarget,
                    public PressTarget,
                    public ClickTarget,
                    public DragTarget,
                    public ScrollTarget {
public:
    // The darkening, which never takes what is passed. Set when the hole is armed.
    Handle<SceneObject> Mask;

    SceneObject* GetDragItem() const { return m_CacheGameObject.Get(); }

    // The object that took it, or null.
    SceneObject* PassEvent(PointerAction action, PointerEvent& event) const;

    void OnPointerEnter(PointerEvent& event) override { PassEvent(PointerAction::Enter, event); }
    void OnPointerDown(PointerEvent& event) override { PassEvent(PointerAction::Down, event); }
    void OnPointerUp(PointerEvent& event) override { PassEvent(PointerAction::Up, event); }
    void OnPointerClick(PointerEvent& event) override { PassEvent(PointerAction::Click, event); }
    void OnPrepareDrag(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnScroll(PointerEvent& event) override;

private:
    Handle<SceneObject> m_CacheGameObject;
};

// Runs an action once, on the next press or the next tap.
class UIGetTouch : public Component, public PressTarget, public ClickTarget {
public:
    Callback<> OnClickAction;
    Callback<> OnClickPressAction;

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerClick(PointerEvent& event) override;
};

} // namespace Gloamrun
