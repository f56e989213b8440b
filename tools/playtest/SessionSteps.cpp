// The steps that wait, check and arrange; those that touch the screen are in TouchSteps.cpp.

#include "Condition.h"
#include "Controls.h"
#include "ScreenCheck.h"
#include "Vocabulary.h"
#include "engine/core/Time.h"
#include "engine/host/Calendar.h"
#include "engine/host/Host.h"
#include "engine/host/Screen.h"
#include "engine/scene/FrameLoop.h"
#include "engine/widgets/WidgetGroup.h"

namespace Playtest {

using namespace Engine;

namespace {

// Takes a number and then a unit, so `2 hours` gives TimeSpan::FromHours(2). The singular and the
// plural both match whatever the count is, and any other unit fails the step.
TimeSpan TakeTimeSpan(Words& words)
{
    const double count = words.TakeNumber();
    const std::string unit = words.Take();
    const std::pair<std::string, TimeSpan (*)(double)> units[] = {{"second", TimeSpan::FromSeconds},
                                                                  {"minute", TimeSpan::FromMinutes},
                                                                  {"hour", TimeSpan::FromHours},
                                                                  {"day", TimeSpan::FromDays}};
    for (const auto& [name, toSpan] : units) {
        if (unit == name || unit == name + "s")
            return toSpan(count);
    }
    Fail("\"{}\" is not seconds, minutes, hours or days", unit);
}

void UseSample(Session& session, Words& words)
{
    session.UseSample(words.Take());
}

void ResizeScreen(Session&, Words& words)
{
    // Width comes before height: a braced list is evaluated from left to right, which function
    // arguments would not promise.
    const Int2 size{words.TakeNumber(), words.TakeNumber()};
    Screen::Resize(size, words.TakeIf("notch") ? static_cast<int>(words.TakeNumber()) : 0);
}

void MoveCalendar(Session&, Words& words)
{
    // `ahead` and `back` shift the calendar from where it stands, with `back` negating the span;
    // without either word the step sets an absolute moment.
    if (words.TakeIf("ahead"))
        return Calendar::Advance(TakeTimeSpan(words));
    if (words.TakeIf("back"))
        return Calendar::Advance(-TakeTimeSpan(words));

    // Date and time are two words, joined again for the parser. The date is taken in a statement
    // of its own, because the operands of + have no fixed order and two takes in one expression
    // could swap.
    const std::string date = words.Take();
    const std::optional<DateTime> moment = DateTime::Parse(date + " " + words.Take(), "yyyy-MM-dd HH:mm");
    if (!moment)
        Fail("a moment is written 2025-06-02 10:00");
    Calendar::Set(*moment);
}

void Wait(Session& session, Words& words)
{
    // The words are parsed once, and the condition is then checked again and again. It may be
    // captured by reference because Await returns before it goes out of scope.
    const Condition condition(words);
    session.Await([&] { return condition.Check(); }, condition.LimitSeconds());
}

// Checks once, without stepping a frame, so what needs time to come true belongs in `wait`.
void Expect(Session&, Words& words)
{
    if (const Obstacle obstacle = Condition(words).Check())
        Fail("{}", *obstacle);
}

void ExpectError(Session& session, Words& words)
{
    session.ExpectError(words.Take());
}

void Repeat(Session& session, Words& words)
{
    // The repeated step is kept as const words of its own, so that each pass starts from the same
    // ones. Only what follows `until` is left for the condition.
    const Words step = words.TakeUntilAny({"until"});
    words.Require("until");
    const Condition condition(words);
    session.Repeat([&] { Step::Run(session, step); }, [&] { return condition.Check(); }, condition.LimitSeconds());
}

// Where each text is, how large, how opaque, and what it says: this changes while a screen fades, flies in, drops
// like a stamp or types.
std::string DescribeTexts()
{
    std::string description;
    for (const auto& [object, text] : ShownTexts()) {
        const Int2 point = ScreenPointOf(*object);
        const Rect* rect = object->Get<Rect>();
        // Points and sizes are whole numbers, so a drift too small to change them counts as rest.
        // A text without a Rect is given the size 0 by 0.
        const Int2 size = rect ? Int2(rect->ScreenBounds().Size()) : Int2{};
        description += fmt::format("{} {} {} {} {} {}\n", point.x, point.y, size.x, size.y,
                                   WidgetGroup::EffectOn(object).Alpha, text);
    }
    return description;
}

// Gives up after a second, since some screens never come to rest.
void LetScreenSettle(Session& session)
{
    // Each pass compares the texts on both sides of one frame, so at least one frame is always
    // stepped. Movement that touches no text does not hold the screenshot back.
    for (int frame = 0; frame < Time::TargetFrameRate; ++frame) {
        const std::string before = DescribeTexts();
        session.StepFrames();
        if (DescribeTexts() == before)
            return;
    }
}

void TakeScreenshot(Session& session, Words& words)
{
    const std::string name = words.Take();
    // `now` keeps the frame as it is, for catching a screen in the middle of a change.
    if (!words.TakeIf("now"))
        LetScreenSettle(session);
    session.SaveScreenshot(name);
    CheckScreenshot(session.Script(), name);
}

void Restart(Session& session, Words& words)
{
    // Only records the request in the session. A new request replaces an earlier one whole, and
    // `killed` has to come before `after`.
    Session::Restart& restart = session.RequestedRestart.emplace(Session::Restart{});
    restart.IsKilled = words.TakeIf("killed");
    if (words.TakeIf("after"))
        restart.Absence = TakeTimeSpan(words);
}

void GoToBackground(Session& session, Words& words)
{
    // Read before anything is notified, so a misspelt unit fails while the game is still in front.
    const TimeSpan absence = TakeTimeSpan(words);
    // Focus goes first and comes back last, and the calendar moves in between, so the absence has
    // already passed when the game is told of its return. No frame runs until all of this is done.
    FrameLoop::NotifyFocus(false);
    FrameLoop::NotifyBackground(true);
    Calendar::Advance(absence);
    FrameLoop::NotifyBackground(false);
    FrameLoop::NotifyFocus(true);
    session.StepFrames();
}

const Step Steps[] = {
    {"sample", UseSample, Step::Kind::SetUp},
    {"screen", ResizeScreen, Step::Kind::SetUp},
    {"calendar", MoveCalendar, Step::Kind::BeforeStart},
    {"wait", Wait},
    {"expect", Expect},
    {"expect-error", ExpectError, Step::Kind::BeforeStart},
    {"repeat", Repeat},
    {"screenshot", TakeScreenshot},
    {"restart", Restart},
    {"background", GoToBackground},
};

// `date` reads the same calendar that the `calendar` step moves; `link` gives the link opened
// last, or an empty text if there was none.
const Value Values[] = {
    {"date", [](Words&) -> Reading { return Calendar::Now().ToString("yyyy-MM-dd"); }},
    {"link", [](Words&) -> Reading { return Host::OpenedLinks().empty() ? "" : Host::OpenedLinks().back(); }},
    {"quitting", [](Words&) { return Truth(FrameLoop::IsQuitRequested()); }},
};

} // namespace

} // namespace Playtest
