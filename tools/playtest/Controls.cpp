/*
 * Finds the objects that a player can see and tells whether a finger would reach them. Paths are
 * resolved name by name from the scene's roots, and what does not show is dropped at each step.
 * Reachability starts from a point of the screen, takes what the raycaster meets there and climbs
 * the parents to the object that receives the touch. Nothing is kept between calls, so an answer
 * holds for the scene as it is at that moment.
 */
#include "Controls.h"

#include "Words.h"
#include "engine/core/Utf8.h"
#include "engine/data/RecordType.h"
#include "engine/gfx/Camera.h"
#include "engine/host/Screen.h"
#include "engine/input/Collider.h"
#include "engine/input/Pointers.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RichText.h"
#include "engine/widgets/WidgetGroup.h"

namespace Playtest {

using namespace Engine;

namespace {

using Objects = std::vector<SceneObject*>;

// Goes depth first and adds a parent before its children. An inactive object cuts off all that
// lies below it, while an active one is searched further whether it is wanted or not.
template <class Predicate>
void CollectActive(std::span<SceneObject* const> objects, const Predicate& isWanted, Objects& found)
{
    for (SceneObject* object : objects) {
        if (!object->IsActive())
            continue;
        if (isWanted(*object))
            found.push_back(object);
        CollectActive(object->Children(), isWanted, found);
    }
}

bool HasComponent(const SceneObject& object, std::type_index type)
{
    for (const auto& owned : object.Components()) {
        const Component& component = *owned;
        // Compares the exact dynamic type, so a component of a derived class does not count as its
        // base.
        if (type == typeid(component))
            return true;
    }
    return false;
}

// What one name of a path finds in and below these objects.
Objects Match(std::span<SceneObject* const> candidates, const std::string& name)
{
    Objects found;
    // An index counts from 0 through the active candidates themselves, not what lies below them.
    // Of A, an inactive B, C and D, "[2]" gives D. An index that is no number becomes -1 and finds
    // nothing.
    if (name.starts_with('[') && name.ends_with(']')) {
        std::ranges::copy_if(candidates, std::back_inserter(found), &SceneObject::IsActive);
        const double index = ParseNumber(name.substr(1, name.size() - 2)).value_or(-1);
        return index >= 0 && index < std::ssize(found) ? Objects{found[static_cast<size_t>(index)]} : Objects{};
    }
    const auto isNamed = [&name](const SceneObject& object) { return object.Name == name; };
    CollectActive(candidates, isNamed, found);
    // A type name is tried only when no active object bears the name, so an object's own name
    // takes precedence.
    if (const RecordType* type = RecordType::Find(name); type && found.empty()) {
        const auto isOfType = [type](const SceneObject& object) { return HasComponent(object, type->Type); };
        CollectActive(candidates, isOfType, found);
    }
    return found;
}

bool TakesTouches(const SceneObject& object)
{
    return object.Get<PressTarget>() || object.Get<ClickTarget>() || object.Get<DragTarget>();
}

// The nearest object, at or above this one, that a touch on it is meant for.
const SceneObject* ReceiverOf(const SceneObject* object)
{
    while (object && !TakesTouches(*object))
        object = object->Parent();
    return object;
}

bool IsOnScreen(Vec2 point)
{
    return Box{{0, 0}, Screen::Size()}.Contains(point);
}

} // namespace

std::string PlainText(const std::string& richText)
{
    std::string text;
    for (const StyledCharacter& styled : ParseRichText(richText, {}))
        Utf8::Append(text, styled.Character);
    return text;
}

std::vector<ShownText> ShownTexts()
{
    std::vector<ShownText> texts;
    for (const Label* label : SceneObject::FindAllOfType<Label>()) {
        if (label->IsRunning() && label->Alpha() > 0 && IsShown(label->Object()))
            texts.push_back({&label->Object(), PlainText(label->Text())});
    }
    return texts;
}

bool IsShown(const SceneObject& object)
{
    // A disabled canvas at any level above hides the object, not just the nearest one.
    for (const SceneObject* above = &object; above; above = above->Parent()) {
        const Canvas* canvas = above->Get<Canvas>();
        if (canvas && !canvas->IsEnabled())
            return false;
    }
    return object.IsActive() && WidgetGroup::EffectOn(&object).Alpha > 0;
}

Objects FindShown(std::string_view path)
{
    // Splitting at the last slash lets the recursion resolve all that comes before it:
    // "Menu/[0]/Title" first finds "Menu/[0]", then looks for "Title" below each object found.
    const size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) {
        Objects found = Match(SceneObject::Roots(), std::string(path));
        std::erase_if(found, [](const SceneObject* object) { return !IsShown(*object); });
        return found;
    }
    Objects found;
    // When one parent found lies within another, an object below both is listed once for each.
    for (const SceneObject* parent : FindShown(path.substr(0, slash))) {
        for (SceneObject* object : Match(parent->Children(), std::string(path.substr(slash + 1)))) {
            if (IsShown(*object))
                found.push_back(object);
        }
    }
    return found;
}

SceneObject& RequireShown(std::string_view path)
{
    const Objects found = FindShown(path);
    if (found.empty())
        Fail("\"{}\" does not show", path);
    return *found.front();
}

Vec2 ScreenPointOf(const SceneObject& object)
{
    // Bounds of a collider and positions are in the world and go through the camera; a Rect gives
    // its bounds on the screen already.
    if (const Collider* collider = object.Get<Collider>())
        return Camera::Main().WorldToScreen(collider->WorldBounds().Center());
    if (const Rect* rect = object.Get<Rect>())
        return rect->ScreenBounds().Center();
    return Camera::Main().WorldToScreen(object.Position());
}

Obstacle WhyUnreachable(const SceneObject& control, Vec2 point)
{
    if (!IsOnScreen(point))
        return fmt::format("{} is off the screen", control.Path());
    const SceneObject* hit = Raycaster::Topmost(point);
    if (!hit)
        return fmt::format("{} takes no touches", control.Path());

    // A label or an icon that takes no touches itself stands for the control that it is part of.
    const bool isHit = hit->IsInside(control);
    // Something in front that is no part of the control is still fine when both pass their touches
    // to the same receiver, such as an icon over the label of one button. The first test keeps two
    // objects without a receiver from counting as a match.
    if (!isHit && (!ReceiverOf(hit) || ReceiverOf(hit) != ReceiverOf(&control)))
        return fmt::format("{} is covered by {}", control.Path(), hit->Path());
    // When the control takes no touches itself, the object that was hit inside it decides, since
    // its receiver may be a child of the control.
    if (!IsEnabled(isHit && !TakesTouches(control) ? *hit : control))
        return fmt::format("{} is disabled", control.Path());
    return std::nullopt;
}

Obstacle WhyUnreachable(Vec2 point)
{
    if (!IsOnScreen(point))
        return "the point is off the screen";
    const std::vector<RaycastHit> hits = Raycaster::All(point);
    // Only the front hit matters, and an object of the world there does not block the point.
    if (!hits.empty() && hits.front().IsWidget)
        return fmt::format("the point is covered by {}", hits.front().Object->Path());
    return std::nullopt;
}

bool IsEnabled(const SceneObject& control)
{
    const SceneObject* receiver = ReceiverOf(&control);
    const Control* widget = receiver ? receiver->Get<Control>() : nullptr;
    // An object without a receiver, or whose receiver has no Control, counts as enabled.
    return !widget || widget->IsUsable();
}

Objects ShownControls()
{
    Objects controls;
    // CollectActive leaves out just the inactive objects, so faded ones and those on disabled
    // canvases have to be refused here.
    const auto isShownControl = [](const SceneObject& object) { return TakesTouches(object) && IsShown(object); };
    CollectActive(SceneObject::Roots(), isShownControl, controls);
    return controls;
}

} // namespace Playtest
