#pragma once

#include "engine/core/Math.h"

#include <span>
#include <string>

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// A finger on the screen, or the mouse while its left button is down. In screen pixels from the bottom left.
struct Touch {
    int Finger = 0;
    TouchPhase Phase = TouchPhase::Began;
    Vec2 Position{};
    Vec2 Delta{}; // Since the last frame.

    bool IsOver() const { return Phase == TouchPhase::Ended || Phase == TouchPhase::Canceled; }
};

enum class Key { Back, Enter, Backspace, Delete, Left, Right, Home, End, Paste };

// What the player does in this frame. The window, or a test, feeds events at any time; they show from the next frame
// on. Every touch is seen to begin in one frame and to end in a later one, however short it was.
class Input {
public:
    static constexpr int MouseFinger = -1;

    // In the order in which they began, with those that end in this frame.
    static std::span<const Touch> Touches();

    // Where the first finger or the mouse is, or last was.
    static Vec2 PointerPosition();

    // Notches that the wheel turned, positive away from the player.
    static float Wheel();

    // Keys pressed in this frame, in order. The back key is Escape on a desktop.
    static std::span<const Key> Keys();
    static bool WasPressed(Key key);

    // UTF-8 text entered in this frame, which comes before the frame's keys; and what an input method is still
    // composing.
    static const std::string& TypedText();
    static const std::string& Composition();

    // Asks for the on-screen keyboard or input method, next to a field at this place on the screen.
    static void StartTextEntry(const Box& field);
    static void StopTextEntry();
    static bool IsEnteringText();
    static Box TextEntryField();

    static void FeedTouchDown(int finger, Vec2 position);
    // For a finger that is not down, this only moves the pointer.
    static void FeedTouchMove(int finger, Vec2 position);
    static void FeedTouchUp(int finger, Vec2 position);
    static void FeedCancelTouches();
    static void FeedWheel(float notches);
    static void FeedKey(Key key);
    static void FeedText(std::string text);
    static void FeedComposition(std::string text);

    // Takes in what was fed. The frame loop calls this before anything else.
    static void BeginFrame();
    // Drops what was fed and what the frame shows, with fingers still down and text entry, as on a device just
    // started.
    static void Forget();
};

} // namespace Engine
