/*
 * Draws the time rating of a finished level as a bar with medal markers, and the shorter summary
 * of an endless run. RatingData::Init places the markers and works out how far the bar will fill,
 * and PlayProgressTween, which must come after it, animates towards that value. Positions count
 * leftwards from the right end, from 0 down to -BarLength.
 */
#include "levels/dialogs/RatingData.h"

#include "config/levels/LevelDataConfig.h"
#include "engine/motion/Tweens.h"
#include "game/ResourceComponent.h"
#include "ui/core/Screens.h"

namespace Gloamrun {

REGISTER_TYPES(RatingData, RatingEndLessData);

namespace {

constexpr float BarLength = 524;
constexpr float MarkerY = 2;
constexpr float NeedleY = -18;
constexpr float RatingSeconds = 5;
constexpr float EndlessCountSeconds = 3;

// Fractions are cut off, so 125.9 seconds show as 2 and 5. `formatKey` is kept as a bare pointer
// for the whole tween and must outlive it, as a literal does.
void CountUpTime(Handle<Label> label, const char* formatKey, float totalTime, float seconds)
{
    Tweens::Value(label, 0, totalTime, seconds, [=](float shown) {
        const int whole = static_cast<int>(shown);
        label->SetText(Localize(formatKey, whole / 60, whole % 60));
    });
}

} // namespace

void RatingData::Init(const LevelDataConfig& level, float totalTime)
{
    const auto stages = level.Stages();
    float longest = 0;
    for (const MultiStageGoal* stage : stages)
        longest = std::max(longest, stage ? stage->Time : 0);

    for (size_t i = 0; i < stages.size(); ++i) {
        // Stage i belongs to marker i, so there may be no more stages than markers. A level may
        // lack some of the medals.
        SetShown(Markers[i], stages[i] != nullptr);
        if (!stages[i])
            continue;
        Markers[i]->Object().At("Time").Require<Label>().SetText(stages[i]->GetStageTimeStr());
        // With stages of 60, 120 and 180 seconds the markers stand at about -175, -349 and -524.
        Markers[i]->SetAnchoredPosition({longest > 0 ? -stages[i]->Time / longest * BarLength : 0, MarkerY});
    }
    // A run of 90 seconds against 180 gives 0.5, and a slower run than the last medal gives 0.
    // Without medals the target stays unset, which PlayProgressTween checks.
    if (longest > 0)
        m_TargetFill = Clamp01((longest - totalTime) / longest);
    Object().At("Scale").SetActive(longest > 0);
    CountUpTime(Time, "[RatingData.78c119c1f89489c43d63b9503071d559]", totalTime, RatingSeconds);
}

void RatingData::PlayProgressTween()
{
    if (!m_TargetFill)
        return;
    Tweens::Value(this, 0, *m_TargetFill, RatingSeconds, [this](float fill) {
        Fill->SetFill(fill);
        // The needle starts at the left end and moves right. At a fill of 0.5 it stops at -262,
        // past the markers for 180 and 120 seconds but short of the one for 60.
        Niddle->SetAnchoredPosition({-(1 - fill) * BarLength, NeedleY});
        LightPassedMarkers();
    });
}

void RatingData::LightPassedMarkers()
{
    for (int stage = static_cast<int>(Markers.size()) - 1; stage >= 0; --stage) {
        const Handle<Rect> marker = Markers[stage];
        // The needle must be strictly past a marker, so one at the left end is not lit at the
        // start. m_IsLit keeps the punch from restarting on each step of the tween.
        if (m_IsLit[stage] || !IsShown(marker) || Niddle->AnchoredPosition().x <= marker->AnchoredPosition().x)
            continue;
        m_IsLit[stage] = true;
        Tweens::PunchScale(marker, 0.2f, 0.3f, 0, 0);
        marker->Object().At("Icon").Require<Image>().SetSprite(Game::Resource->GetStageSprite(stage, true));
    }
}

void RatingEndLessData::Init(const LevelSystem::AnalyzeEndLessData& run, float totalTime)
{
    CountUpTime(Time, "[RatingEndLessData.78c119c1f89489c43d63b9503071d559]", totalTime, EndlessCountSeconds);
    Tweens::Value(this, 0, run.EndWave, EndlessCountSeconds, [this](int wave) {
        FinishWave->SetText(Localize("[RatingEndLessData.3ea7f77e3a869f8f68f857cef5d53b46]", wave));
    });
    New->SetActive(run.IsBreakHighestRecord);
}

} // namespace Gloamrun
