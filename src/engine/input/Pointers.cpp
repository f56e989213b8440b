/*
 * Follows each touch from frame to frame and tells the scene's components about it. For every
 * touch, the dispatch finds the topmost object, updates the hover, then presses or moves, and
 * releases if the touch is over. Events reach components in two ways: bubbling looks upwards for
 * the nearest object that listens, while sending goes to an object already chosen, as for the rest
 * of a drag. Objects are remembered as handles, because listeners may change the scene between two
 * events.
 */
#include "engine/input/Pointers.h"

#include "engine/core/Journal.h"
#include "engine/host/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/Raycaster.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

// How far a finger may slip and still tap, as a share of the screen's shorter side.
constexpr float DragThreshold = 0.018f;

struct Pointer {
    PointerEvent Event;
    // Who would hear a click where the finger came down; compared again when it lifts.
    Handle<SceneObject> Clicked;
    // The object last told of an Enter, and so owed an Exit.
    Handle<SceneObject> Hovered;
};

// Whether the component hears through this method; with an event, it is told too.
template <class Target>
bool Tell(Component& component, void (Target::*method)(PointerEvent&), PointerEvent* event)
{
    // A component hears a kind of event if its class derives from the matching target, even when
    // it leaves the method empty.
    Target* target = dynamic_cast<Target*>(&component);
    if (target && event)
        Guarded([&] { (target->*method)(*event); });
    return target != nullptr;
}

bool Tell(Component& component, PointerAction action, PointerEvent* event)
{
    switch (action) {
    case PointerAction::Enter:
        return Tell(component, &HoverTarget::OnPointerEnter, event);
    case PointerAction::Exit:
        return Tell(component, &HoverTarget::OnPointerExit, event);
    case PointerAction::Down:
        return Tell(component, &PressTarget::OnPointerDown, event);
    case PointerAction::Up:
        return Tell(component, &PressTarget::OnPointerUp, event);
    case PointerAction::Click:
        return Tell(component, &ClickTarget::OnPointerClick, event);
    case PointerAction::PrepareDrag:
        return Tell(component, &DragTarget::OnPrepareDrag, event);
    case PointerAction::BeginDrag:
        return Tell(component, &DragTarget::OnBeginDrag, event);
    case PointerAction::Drag:
        return Tell(component, &DragTarget::OnDrag, event);
    case PointerAction::Drop:
        return Tell(component, &DropTarget::OnDrop, event);
    case PointerAction::EndDrag:
        return Tell(component, &DragTarget::OnEndDrag, event);
    case PointerAction::Scroll:
        return Tell(component, &ScrollTarget::OnScroll, event);
    }
    return false;
}

std::vector<Handle<Component>> ListenersOf(const SceneObject& object, PointerAction action)
{
    std::vector<Handle<Component>> listeners;
    for (const auto& component : object.Components()) {
        // Passing no event only asks whether the component listens, without calling it.
        if (component->IsRunning() && Tell(*component, action, nullptr))
            listeners.emplace_back(component.get());
    }
    return listeners;
}

void Hover(Pointer& pointer, SceneObject* hit)
{
    // Compares the hover handlers and not the hit objects, so sliding between two children of one
    // handler sends nothing.
    const Handle<SceneObject> hovered = Pointers::FindHandler(hit, PointerAction::Enter);
    if (hovered == pointer.Hovered)
        return;
    Pointers::Send(pointer.Hovered.Get(), PointerAction::Exit, pointer.Event);
    pointer.Hovered = hovered;
    Pointers::Send(hovered.Get(), PointerAction::Enter, pointer.Event);
}

void Press(Pointer& pointer)
{
    PointerEvent& event = pointer.Event;
    event.PressPosition = event.Position;
    // Found before any listener runs, since a press may change the scene.
    pointer.Clicked = Pointers::FindHandler(event.Hit.Get(), PointerAction::Click);
    event.Pressed = Pointers::Bubble(event.Hit.Get(), PointerAction::Down, event);
    // The press and the drag can go to different objects, such as a button and the list around it
    // that scrolls.
    event.Dragged = Pointers::Bubble(event.Hit.Get(), PointerAction::PrepareDrag, event);
}

void Move(Pointer& pointer)
{
    PointerEvent& event = pointer.Event;
    // A finger at rest sends no Drag, even in the middle of one.
    if (!event.Dragged || event.Delta == Vec2{})
        return;
    if (!event.IsDragging) {
        // On a 1080 x 1920 screen this is 0.018 * 1080 = 19.44 pixels. It is measured from where
        // the finger came down, so slow movement adds up over the frames.
        const float threshold = DragThreshold * static_cast<float>(std::min(Screen::Width(), Screen::Height()));
        if (glm::distance(event.Position, event.PressPosition) < threshold)
            return;
        event.IsDragging = true;
        Pointers::Send(event.Dragged.Get(), PointerAction::BeginDrag, event);
        // When another object takes over the drag, the pressed one is told that its press has
        // ended, and is forgotten so that the release does not tell it twice.
        if (event.Pressed != event.Dragged) {
            Pointers::Send(event.Pressed.Get(), PointerAction::Up, event);
            event.Pressed = nullptr;
        }
    }
    Pointers::Send(event.Dragged.Get(), PointerAction::Drag, event);
}

// A canceled touch still sends Up and EndDrag, so that nobody is left pressed or dragging, but it
// causes neither a Drop nor a Click.
void Release(Pointer& pointer, bool isCanceled)
{
    PointerEvent& event = pointer.Event;
    Pointers::Send(event.Pressed.Get(), PointerAction::Up, event);
    if (event.IsDragging) {
        // The Drop comes before EndDrag, so the target can act while the dragged object still
        // counts as dragged.
        if (!isCanceled)
            Pointers::Bubble(event.Hit.Get(), PointerAction::Drop, event);
        Pointers::Send(event.Dragged.Get(), PointerAction::EndDrag, event);
    } else if (!isCanceled && pointer.Clicked == Pointers::FindHandler(event.Hit.Get(), PointerAction::Click)) {
        // The two handlers also match when neither place has one; the target is then null and
        // nothing is sent.
        Pointers::Send(pointer.Clicked.Get(), PointerAction::Click, event);
    }
    // The finger is gone, so whatever it hovered over gets its Exit.
    Hover(pointer, nullptr);
}

void Follow(Pointer& pointer, const Touch& touch)
{
    PointerEvent& event = pointer.Event;
    event.Finger = touch.Finger;
    event.Position = touch.Position;
    event.Delta = touch.Delta;
    event.Hit = Raycaster::Topmost(touch.Position);
    Hover(pointer, event.Hit.Get());
    // A touch that ends is moved first, so its last stretch can still be dragged, or even start a
    // drag, before the release.
    if (touch.Phase == TouchPhase::Began)
        Press(pointer);
    else
        Move(pointer);
    if (touch.IsOver())
        Release(pointer, touch.Phase == TouchPhase::Canceled);
}

} // namespace

SceneObject* Pointers::FindHandler(SceneObject* start, PointerAction action)
{
    while (start && ListenersOf(*start, action).empty())
        start = start->Parent();
    return start;
}

void Pointers::Send(SceneObject* target, PointerAction action, PointerEvent& event)
{
    if (!target)
        return;
    for (const Handle<Component>& listener : ListenersOf(*target, action)) {
        // A listener told earlier may have destroyed this one.
        if (listener)
            Tell(*listener, action, &event);
    }
}

SceneObject* Pointers::Bubble(SceneObject* start, PointerAction action, PointerEvent& event)
{
    SceneObject* handler = FindHandler(start, action);
    Send(handler, action, event);
    return handler;
}

bool Pointers::IsOverWidget(Vec2 screenPoint)
{
    return std::ranges::any_of(Raycaster::All(screenPoint), &RaycastHit::IsWidget);
}

void Pointers::Dispatch()
{
    // Lives on between frames, as it holds what each finger pressed, drags and hovers over.
    static std::map<int, Pointer> pointers;
    for (const Touch& touch : Input::Touches()) {
        // Starts clean, because forgetting the input drops touches without an end and can leave an
        // old entry for this finger.
        if (touch.Phase == TouchPhase::Began)
            pointers[touch.Finger] = {};
        Follow(pointers[touch.Finger], touch);
        if (touch.IsOver())
            pointers.erase(touch.Finger);
    }
    if (Input::Wheel() != 0) {
        // The wheel belongs to no touch, so it gets a passing event at the pointer's position that
        // presses and drags nothing.
        PointerEvent event{
            .Finger = Input::MouseFinger, .Position = Input::PointerPosition(), .Scroll = Input::Wheel()};
        event.Hit = Raycaster::Topmost(event.Position);
        Bubble(event.Hit.Get(), PointerAction::Scroll, event);
    }
}

} // namespace Engine
