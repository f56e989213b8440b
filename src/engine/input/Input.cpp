/*
 * Turns events fed at any time into a steady picture of one frame. The feeding methods only queue;
 * at the start of a frame, what lasted for one frame is cleared and the queue is replayed until an
 * event is refused. That event and those behind it stay queued, so their order holds. The getters
 * read the resulting frame, which feeding does not change. The text entry field is kept apart from
 * the queue and changes at once.
 */
#include "engine/input/Input.h"

#include <deque>
#include <optional>
#include <variant>
#include <vector>

namespace Engine {

namespace {

struct TouchEvent {
    int Finger;
    TouchPhase Phase;
    Vec2 Position;
};
struct CancelEvent {};
struct WheelEvent {
    float Notches;
};
struct TextEvent {
    std::string Text;
    bool IsFinal;
};

// What a frame shows. `Apply` refuses an event that would hide an earlier one of the frame; it then waits for the next.
struct FrameInput {
    std::vector<Touch> Touches;
    Vec2 Pointer{};
    float Wheel = 0;
    std::vector<Key> Keys;
    std::string Text;
    std::string Composition;

    void Begin()
    {
        // Touches that ended were shown as over for one frame, and leave now.
        std::erase_if(Touches, [](const Touch& touch) { return touch.IsOver(); });
        for (Touch& touch : Touches) {
            touch.Phase = TouchPhase::Stationary;
            touch.Delta = {};
        }
        // The composition is not cleared with these, since it can last over many frames.
        Wheel = 0;
        Keys.clear();
        Text.clear();
    }

    bool Apply(const TouchEvent& event)
    {
        const auto touch = std::ranges::find(Touches, event.Finger, &Touch::Finger);
        if (touch == Touches.end()) {
            if (event.Phase == TouchPhase::Began)
                Touches.push_back({event.Finger, TouchPhase::Began, event.Position});
        } else if (touch->Phase == TouchPhase::Began || touch->IsOver()) {
            // When a quick tap feeds down and up together, this frame shows Began and the up
            // waits, to show Ended in the next.
            return false;
        } else {
            // Moves within a frame add up: from 0 to 3 and then to 5 gives a delta of 5. A second
            // down for a finger already held is treated as a move.
            touch->Delta += event.Position - touch->Position;
            touch->Position = event.Position;
            if (event.Phase == TouchPhase::Ended)
                touch->Phase = TouchPhase::Ended;
            else if (touch->Delta != Vec2{})
                touch->Phase = TouchPhase::Moved;
        }
        // The oldest touch leads the pointer while there is one. With none, a move without a
        // press, as of a hovering mouse, sets it.
        Pointer = Touches.empty() ? event.Position : Touches.front().Position;
        return true;
    }

    bool Apply(CancelEvent)
    {
        // Canceling now would hide a beginning that the game has not seen yet.
        if (std::ranges::find(Touches, TouchPhase::Began, &Touch::Phase) != Touches.end())
            return false;
        for (Touch& touch : Touches) {
            if (!touch.IsOver())
                touch.Phase = TouchPhase::Canceled;
        }
        return true;
    }

    bool Apply(WheelEvent event)
    {
        Wheel += event.Notches;
        return true;
    }

    bool Apply(Key key)
    {
        Keys.push_back(key);
        return true;
    }

    bool Apply(const TextEvent& event)
    {
        // Text counts as coming before the frame's keys, so text fed after a key has to wait.
        // Feeding "a", Enter, "b" shows "a" with Enter in one frame and "b" in the next.
        if (!Keys.empty())
            return false;
        // Final text takes the place of whatever was being composed.
        Composition = event.IsFinal ? "" : event.Text;
        if (event.IsFinal)
            Text += event.Text;
        return true;
    }
};

std::deque<std::variant<TouchEvent, CancelEvent, WheelEvent, Key, TextEvent>> Fed;
FrameInput Frame;
std::optional<Box> EntryField;

} // namespace

std::span<const Touch> Input::Touches()
{
    return Frame.Touches;
}

Vec2 Input::PointerPosition()
{
    return Frame.Pointer;
}

float Input::Wheel()
{
    return Frame.Wheel;
}

std::span<const Key> Input::Keys()
{
    return Frame.Keys;
}

bool Input::WasPressed(Key key)
{
    return std::ranges::find(Frame.Keys, key) != Frame.Keys.end();
}

const std::string& Input::TypedText()
{
    return Frame.Text;
}

const std::string& Input::Composition()
{
    return Frame.Composition;
}

void Input::StartTextEntry(const Box& field)
{
    EntryField = field;
}

void Input::StopTextEntry()
{
    EntryField.reset();
    Frame.Composition.clear();
}

bool Input::IsEnteringText()
{
    return EntryField.has_value();
}

Box Input::TextEntryField()
{
    return EntryField.value_or(Box{});
}

void Input::FeedTouchDown(int finger, Vec2 position)
{
    Fed.emplace_back(TouchEvent{finger, TouchPhase::Began, position});
}

void Input::FeedTouchMove(int finger, Vec2 position)
{
    Fed.emplace_back(TouchEvent{finger, TouchPhase::Moved, position});
}

void Input::FeedTouchUp(int finger, Vec2 position)
{
    Fed.emplace_back(TouchEvent{finger, TouchPhase::Ended, position});
}

void Input::FeedCancelTouches()
{
    Fed.emplace_back(CancelEvent{});
}

void Input::FeedWheel(float notches)
{
    Fed.emplace_back(WheelEvent{notches});
}

void Input::FeedKey(Key key)
{
    Fed.emplace_back(key);
}

void Input::FeedText(std::string text)
{
    Fed.emplace_back(TextEvent{std::move(text), true});
}

void Input::FeedComposition(std::string text)
{
    Fed.emplace_back(TextEvent{std::move(text), false});
}

void Input::BeginFrame()
{
    Frame.Begin();
    // Only the front is tried, and it is removed only once applied; skipping past a refused event
    // would reorder the input.
    while (!Fed.empty() && std::visit([](const auto& event) { return Frame.Apply(event); }, Fed.front()))
        Fed.pop_front();
}

void Input::Forget()
{
    Fed.clear();
    Frame = {};
    EntryField.reset();
}

} // namespace Engine
