/*
 * Turns SDL events into calls on `Input`, so that fingers and the left mouse button arrive as the
 * same kind of touch, in screen pixels measured from the bottom left. FeedSystemEvent picks a path
 * by the event's type, and positions go through WindowLayout::ToScreen before they are passed on.
 * In the other direction, UpdateSystemTextEntry compares what `Input` wants with what SDL is
 * doing, and starts or stops text input.
 */
#include "engine/input/SystemEvents.h"

#include "engine/input/Input.h"

#include <SDL.h>

#include <optional>

namespace Engine {

namespace {

// Only Key::Back drops the repeats of a held key, so holding it goes back once, while a held
// Backspace or arrow keeps working.
std::optional<Key> KeyOf(const SDL_KeyboardEvent& event)
{
    switch (event.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return event.repeat ? std::nullopt : std::optional(Key::Back);
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Enter;
    case SDLK_BACKSPACE:
        return Key::Backspace;
    case SDLK_DELETE:
        return Key::Delete;
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_HOME:
        return Key::Home;
    case SDLK_END:
        return Key::End;
    case SDLK_v:
        // A plain V gives no key here, as the letter itself arrives as SDL_TEXTINPUT.
        return event.keysym.mod & KMOD_CTRL ? std::optional(Key::Paste) : std::nullopt;
    default:
        return std::nullopt;
    }
}

void FeedFinger(const SDL_TouchFingerEvent& event, const WindowLayout& layout)
{
    // A touch pad reports fingers too, but it already acts as the mouse.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    // SDL's finger ids have 64 bits. The mask keeps the low 31, so the int cannot turn negative.
    const int finger = static_cast<int>(event.fingerId & SDL_MAX_SINT32);
    // SDL gives finger positions as fractions of the window: at 800 points wide, x = 0.25 becomes
    // 200 points.
    const Vec2 position = layout.ToScreen(Vec2{event.x, event.y} * Vec2(layout.Points));
    if (event.type == SDL_FINGERDOWN)
        Input::FeedTouchDown(finger, position);
    else if (event.type == SDL_FINGERUP)
        Input::FeedTouchUp(finger, position);
    else
        Input::FeedTouchMove(finger, position);
}

void FeedMouseButton(const SDL_MouseButtonEvent& event, const WindowLayout& layout)
{
    if (event.button != SDL_BUTTON_LEFT)
        return;
    const Vec2 position = layout.ToScreen({event.x, event.y});
    if (event.state == SDL_PRESSED)
        Input::FeedTouchDown(Input::MouseFinger, position);
    else
        Input::FeedTouchUp(Input::MouseFinger, position);
}

} // namespace

Vec2 WindowLayout::ToScreen(Vec2 point) const
{
    // With Points 800x600, Pixels 1600x1200 and BarWidth 100, the point (400, 150) is pixel (800,
    // 300) from the top left and ends as (700, 900).
    const Vec2 pixel = point * Vec2(Pixels) / Vec2(Points);
    return {pixel.x - static_cast<float>(BarWidth), static_cast<float>(Pixels.y) - pixel.y};
}

Vec2 WindowLayout::ToWindow(Vec2 pixel) const
{
    // Undoes ToScreen in reverse order, so the bar and the flip come before the scaling.
    const Vec2 fromTopLeft{pixel.x + static_cast<float>(BarWidth), static_cast<float>(Pixels.y) - pixel.y};
    return fromTopLeft * Vec2(Points) / Vec2(Pixels);
}

void FeedSystemEvent(const SDL_Event& event, const WindowLayout& layout)
{
    switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return FeedFinger(event.tfinger, layout);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return FeedMouseButton(event.button, layout);
    case SDL_MOUSEMOTION:
        return Input::FeedTouchMove(Input::MouseFinger, layout.ToScreen({event.motion.x, event.motion.y}));
    case SDL_MOUSEWHEEL:
        return Input::FeedWheel(event.wheel.preciseY);
    case SDL_TEXTINPUT:
        return Input::FeedText(event.text.text);
    case SDL_TEXTEDITING:
        return Input::FeedComposition(event.edit.text);
    case SDL_KEYDOWN:
        if (const std::optional<Key> key = KeyOf(event.key))
            Input::FeedKey(*key);
        return;
    }
}

void UpdateSystemTextEntry(const WindowLayout& layout)
{
    // Acts only when the two disagree, so repeated calls do not restart text input.
    if (Input::IsEnteringText() == (SDL_IsTextInputActive() == SDL_TRUE))
        return;
    if (!Input::IsEnteringText())
        return SDL_StopTextInput();

    const Box field = Input::TextEntryField();
    // The y axis flips on the way to the window, so the top left corner is made of Min.x and
    // Max.y, and the size comes from the opposite corner.
    const Int2 topLeft = layout.ToWindow({field.Min.x, field.Max.y});
    const Int2 size = Int2(layout.ToWindow({field.Max.x, field.Min.y})) - topLeft;
    const SDL_Rect area{topLeft.x, topLeft.y, size.x, size.y};
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
}

} // namespace Engine
