/*
 * Runs the banner as one tween sequence of seven seconds: a second each to fade in, type the
 * number, type the name and fade out, with three seconds of rest before the last.
 */
#include "ui/hud/ChapterTitle.h"

#include "config/levels/ChapterDatabase.h"
#include "ui/core/Screens.h"

namespace Gloamrun {

REGISTER_TYPES(ChapterTitle);

namespace {

constexpr float StepSeconds = 1;
constexpr float StaySeconds = 3;

} // namespace

void ChapterTitle::Show(int index, const ChapterConfig& chapter, Callback<> onComplete)
{
    Label->SetText("");
    Name->SetText("");
    // The callback is captured by value because the sequence ends long after Show has returned.
    TweenSequence(this)
        .Then(Tweens::Fade(CanvasGroup, 1, StepSeconds))
        .Then(Tweens::Type(Label, fmt::format("Chapter {}", index + 1), StepSeconds))
        .Then(Tweens::Type(Name, Localize(chapter.Name), StepSeconds))
        .ThenWait(StaySeconds)
        .Then(Tweens::Fade(CanvasGroup, 0, StepSeconds))
        .OnEnd(this, [this, onComplete] {
            Object().Destroy();
            onComplete();
        });
}

} // namespace Gloamrun
