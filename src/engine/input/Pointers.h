#pragma once

#include "engine/input/PointerEvent.h"

namespace Engine {

// Turns touches and the wheel into pointer events, at the start of every frame.
class Pointers {
public:
    // The nearest object at or above `start` that hears this kind of event, or null.
    static SceneObject* FindHandler(SceneObject* start, PointerAction action);

    // Tells all the components of `target` that hear it, as they were before the first was told. Null is ignored.
    static void Send(SceneObject* target, PointerAction action, PointerEvent& event);

    // Sends to the nearest handler, and gives it.
    static SceneObject* Bubble(SceneObject* start, PointerAction action, PointerEvent& event);

    // Whether a widget lies under this point of the screen.
    static bool IsOverWidget(Vec2 screenPoint);

    static void Dispatch();
};

} // namespace Engine
