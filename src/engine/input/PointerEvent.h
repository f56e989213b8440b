#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace Engine {

class SceneObject;

enum class PointerAction { Enter, Exit, Down, Up, Click, PrepareDrag, BeginDrag, Drag, Drop, EndDrag, Scroll };

// One finger from its touching the screen to its leaving. Positions are screen pixels from the bottom left.
struct PointerEvent {
    int Finger = 0;
    Vec2 Position{};
    Vec2 Delta{}; // Since the last frame.
    Vec2 PressPosition{};
    float Scroll = 0; // Notches of the wheel, positive away from the player.
    bool IsDragging = false;

    Handle<SceneObject> Hit;     // The topmost object under the finger now.
    Handle<SceneObject> Pressed; // Took the press, and will be told of its end.
    Handle<SceneObject> Dragged; // Gets the whole drag, wherever the finger goes.
};

// A component hears pointer events by also deriving from these. An event goes to the nearest object, at or above the
// one that was hit, with a running component that hears its kind, and there to all such components.

class HoverTarget {
public:
    virtual void OnPointerEnter(PointerEvent&) {}
    virtual void OnPointerExit(PointerEvent&) {}

protected:
    ~HoverTarget() = default;
};

class PressTarget {
public:
    virtual void OnPointerDown(PointerEvent&) {}
    // Also when something else starts being dragged.
    virtual void OnPointerUp(PointerEvent&) {}

protected:
    ~PressTarget() = default;
};

class ClickTarget {
public:
    // The finger was lifted over the object that it came down on, and nothing was dragged.
    virtual void OnPointerClick(PointerEvent&) = 0;

protected:
    ~ClickTarget() = default;
};

class DragTarget {
public:
    // A finger came down, and a drag may follow.
    virtual void OnPrepareDrag(PointerEvent&) {}
    virtual void OnBeginDrag(PointerEvent&) {}
    virtual void OnDrag(PointerEvent&) = 0;
    virtual void OnEndDrag(PointerEvent&) {}

protected:
    ~DragTarget() = default;
};

class DropTarget {
public:
    // The event's `Dragged` was let go over this object; its own `OnEndDrag` follows.
    virtual void OnDrop(PointerEvent&) = 0;

protected:
    ~DropTarget() = default;
};

class ScrollTarget {
public:
    virtual void OnScroll(PointerEvent&) = 0;

protected:
    ~ScrollTarget() = default;
};

} // namespace Engine
