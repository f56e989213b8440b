#pragma once

#include "levels/goals/LevelVictory.h"
#include "ui/core/Dialog.h"

namespace Gloamrun {

class RatingData;
class RatingEndLessData;

// How a level was lost.
struct LevelDefeat {
    const Gloamrun::LevelDataConfig* LevelDataConfig = nullptr;
    LevelSystem::AnalyzeData AnalyzeData;
    // In the player's language.
    std::string Reason;
};

// The stamped report at the end of a level. Its button leads out of the level.
class LevelResultDialog : public Dialog {
public:
    Handle<Label> LevelName;
    Handle<SceneObject> Stamp;
    Handle<Button> Continue;
    FIELDS(LevelName, Stamp, Continue)

protected:
    // `leave` must not need the dialog, which is gone long before the next scene shows.
    void Present(const LevelDataConfig& level, AudioEnum fanfare, std::function<void()> leave);
    // The labels' keys start with the dialog's own class name.
    void CountUpStatistics(std::string_view className, const LevelSystem::AnalyzeData& statistics);
};

class LevelCompleteDialog : public LevelResultDialog {
public:
    Handle<Gloamrun::RatingData> RatingData;
    Handle<ScrollView> GoalDetail;
    Handle<ScrollView> RewardDetailScrollView;
    // Fills the reward row when the win paid nothing that it shows.
    Handle<Label> NoLoot;
    Asset<Template> GoalItem;
    Asset<Template> RewardSlot;
    FIELDS_AFTER(LevelResultDialog, RatingData, GoalDetail, RewardDetailScrollView, NoLoot, GoalItem, RewardSlot)

    void Init(const LevelVictory& victory) { m_Data = victory; }

private:
    void OnOpen() override;
    Routine ListGoals();
    Routine DealRewards();

    LevelVictory m_Data;
};

// For a time-limited level.
class LevelFailedDialog : public LevelResultDialog {
public:
    Handle<Gloamrun::RatingData> RatingData;
    Handle<Label> Reason;
    FIELDS_AFTER(LevelResultDialog, RatingData, Reason)

    void Init(const LevelDefeat& defeat);
};

// For a level that can be tried again. Its template adds advice.
class LevelFailedHelpDialog : public LevelFailedDialog {};

class LevelEndLessFinishDialog : public LevelResultDialog {
public:
    Handle<Gloamrun::RatingEndLessData> RatingEndLessData;
    FIELDS_AFTER(LevelResultDialog, RatingEndLessData)

    void Init(const LevelDefeat& run);
};

} // namespace Gloamrun
