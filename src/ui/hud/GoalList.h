#pragma once

#include "ui/core/WidgetTypes.h"

namespace Gloamrun {

class Flashing;
struct GoalHUDItemData;
struct LevelDataConfig;
struct RunTimeGoal;

// The HUD's panel of a running level: its name, a row for each sub-goal, the time and the medal that can still be won.
class GoalList : public Component {
public:
    Handle<Label> LevelName;
    Handle<SceneObject> StageTimeTip;
    Handle<Image> StageImage;
    Handle<Flashing> StageFlashing;
    Handle<Label> StageTime;
    Handle<Rect> GoalScrollView;
    Handle<Rect> Content;
    Handle<Button> More;
    // Shades the foot of the rows while some lie below it.
    Handle<SceneObject> CutFade;
    // Shows while there are several rows.
    Handle<WidgetGroup> MissionMoveGroup;
    // Stands in for the medal when there is none to win.
    Asset<Sprite> ClockSprite;
    Asset<Template> RowTemplate;
    Asset<Template> MarkerTemplate;
    bool IsOpen = false;
    FIELDS(LevelName, StageTimeTip, StageImage, StageFlashing, StageTime, GoalScrollView, Content, More, CutFade,
           MissionMoveGroup, ClockSprite, RowTemplate, MarkerTemplate, IsOpen)

    void ShowLevel(const LevelDataConfig& level);
    // Adds the goal's rows, and marks its targets in the battle and at the edge of the screen.
    void Add(const std::shared_ptr<RunTimeGoal>& goal, SceneObject& markerRoot);
    void Refresh();
    void Clear();

private:
    void OnCreated() override;

    void MarkTargets(const GoalHUDItemData& data, SceneObject& markerRoot) const;
    int RefreshRows() const;
    void RefreshStage() const;
    void FitHeight();

    float m_Height = 0;
    const LevelDataConfig* m_Level = nullptr;
};

} // namespace Gloamrun
