// The steps that a player's hands take.

#include "Gestures.h"
#include "Monkey.h"
#include "Target.h"
#include "Vocabulary.h"
#include "engine/host/Seeds.h"
#include "engine/input/Input.h"
#include "engine/widgets/Canvas.h"

#include <map>

namespace Playtest {

using namespace Engine;

namespace {

// Lengths in a script are in the units of templates.
float TakePixels(Words& words)
{
    // With 2 pixels to a unit, 100 in a script becomes 200 pixels.
    return static_cast<float>(words.TakeNumber()) * Canvas::PixelsPerUnit();
}

void TapTarget(Session& session, Words& words)
{
    Tap(session, Target(words).Reach(session));
}

// The second tap lands on whatever is there by then.
void DoubleTapTarget(Session& session, Words& words)
{
    // Reached only once, so both taps go to the same point even if the first one moves or closes
    // the target.
    const Vec2 point = Target(words).Reach(session);
    Tap(session, point);
    Tap(session, point);
}

void HoldTarget(Session& session, Words& words)
{
    const Vec2 point = Target(words).Reach(session);
    words.Require("for");
    Hold(session, point, words.TakeNumber());
}

// The release is a template argument so that `drag` and `flick` share this body and still fit the
// table as plain functions.
template <Release How>
void DragTarget(Session& session, Words& words)
{
    const Vec2 from = Target(words).Reach(session);
    // The braces fix the order, x before y; both are offsets from the start.
    if (words.TakeIf("by"))
        return Drag(session, from, from + Vec2{TakePixels(words), TakePixels(words)}, How);
    words.Require("to");
    // The end is only located, not reached, so it need not accept a touch. That happens after the
    // wait for the start, so it is where the end lies by then.
    Drag(session, from, Target(words).Locate(), How);
}

void PinchTarget(Session& session, Words& words)
{
    const Vec2 point = Target(words).Reach(session);
    words.Require("by");
    Pinch(session, point, TakePixels(words));
}

void ScrollTarget(Session& session, Words& words)
{
    const Vec2 point = Target(words).Reach(session);
    words.Require("by");
    // Unlike the lengths of `drag` and `pinch`, this amount is not scaled to pixels.
    TurnWheel(session, point, static_cast<float>(words.TakeNumber()));
}

void Type(Session& session, Words& words)
{
    // Fails here instead of feeding text while no field is taking any.
    if (!Input::IsEnteringText())
        Fail("no field is taking text");
    Input::FeedText(words.Take());
    // One frame, so that the game can take in the text before the script's next step.
    session.StepFrames();
}

void PressKey(Session& session, Words& words)
{
    static const std::map<std::string, Key> keys{
        {"back", Key::Back}, {"enter", Key::Enter}, {"backspace", Key::Backspace}, {"delete", Key::Delete},
        {"left", Key::Left}, {"right", Key::Right}, {"home", Key::Home},           {"end", Key::End},
    };
    const std::string name = words.Take();
    // Checked first, so that an unknown name fails in the script's own terms and not with the
    // exception of at().
    if (!keys.contains(name))
        Fail("\"{}\" is not a key", name);
    Input::FeedKey(keys.at(name));
    session.StepFrames();
}

void LetMonkeyPlay(Session& session, Words& words)
{
    // Each `monkey` step draws a new seed; a fraction in the count is cut off.
    PlayMonkey(session, static_cast<int>(words.TakeNumber()), Seeds::Next());
}

const Step Steps[] = {
    {"double-tap", DoubleTapTarget},
    {"tap", TapTarget},
    {"hold", HoldTarget},
    {"drag", DragTarget<Release::AtRest>},
    {"flick", DragTarget<Release::Moving>},
    {"pinch", PinchTarget},
    {"scroll", ScrollTarget},
    {"type", Type},
    {"key", PressKey},
    {"monkey", LetMonkeyPlay},
};

} // namespace

} // namespace Playtest
