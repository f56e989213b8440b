#pragma once

#include "battle/core/LevelSystem.h"
#include "engine/scene/Component.h"
#include "ui/core/WidgetTypes.h"

namespace Gloamrun {

// The bar of a level's medals. Its right end is no time at all, and its left end the time of the last medal.
class RatingData : public Component {
public:
    Handle<Label> Time;
    Handle<Image> Fill;
    Handle<Rect> Niddle;
    // Gold, silver and bronze, each with a "Time" and an "Icon".
    std::array<Handle<Rect>, 3> Markers;
    FIELDS(Time, Fill, Niddle, Markers)

    // Places the medals and counts the time up.
    void Init(const LevelDataConfig& level, float totalTime);
    // Moves the needle to the time, lighting the medals that it passes. Without medals it stays.
    void PlayProgressTween();

private:
    void LightPassedMarkers();

    std::optional<float> m_TargetFill;
    std::array<bool, 3> m_IsLit{};
};

// Its counterpart for an endless level: the time, and the waves survived.
class RatingEndLessData : public Component {
public:
    Handle<Label> Time;
    Handle<Label> FinishWave;
    Handle<SceneObject> New;
    FIELDS(Time, FinishWave, New)

    void Init(const LevelSystem::AnalyzeEndLessData& run, float totalTime);
};

} // namespace Gloamrun
