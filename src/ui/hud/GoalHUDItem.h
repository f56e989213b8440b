#pragma once

#include "levels/goals/RunTimeGoal.h"
#include "ui/core/UIObject.h"

namespace Gloamrun {

// A sub-goal of the running level, with its goal.
struct GoalHUDItemData {
    std::shared_ptr<Gloamrun::GoalBindData> GoalBindData;
    std::shared_ptr<Gloamrun::RunTimeGoal> RunTimeGoal;
};

// A row of the goal list: what to do, how far it has come and the time that is left. It is struck through once done.
class GoalHUDItem : public UIObject<GoalHUDItemData> {
public:
    Handle<Engine::Label> Label;
    Handle<Engine::Label> Progress;
    Handle<Engine::Label> Time;
    Handle<Image> CompleteLine;
    FIELDS(Label, Progress, Time, CompleteLine)

    void Refresh() override;

private:
    void OnInit() override;
};

} // namespace Gloamrun
