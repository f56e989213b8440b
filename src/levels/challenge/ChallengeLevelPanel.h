#pragma once

#include "config/ChallengeLevelStyle.h"
#include "framework/core/QuorvexMonoBehavior.h"
#include "ui/core/WidgetTypes.h"

namespace Gloamrun {

struct LevelDataConfig;

// The comic page of one challenge: its story, the days it stays open, the player's best, the start and the day's
// reward.
class ChallengeLevelPanel : public QuorvexMonoBehavior {
public:
    Handle<Button> ReturnBtn;
    Handle<Button> StartLevelBtn;
    Handle<Image> LevelImage;
    Handle<Label> LavelDays1;
    Handle<Label> LavelDays2;
    Handle<Label> LevelName;
    Handle<Label> Author;
    Handle<Label> LevelStyleDesc;
    Handle<Label> Title;
    Handle<Label> ComicDesc;
    Handle<Label> LevelDesc;
    Handle<Label> LevelProgress;
    Handle<Label> ProgressDesc;
    Handle<Button> RewardBtn;
    // What the day's reward gives, beside its gift, so that the gift says what it is before it can be claimed.
    Handle<Label> RewardName;
    FIELDS(ReturnBtn, StartLevelBtn, LevelImage, LavelDays1, LavelDays2, LevelName, Author, LevelStyleDesc, Title,
           ComicDesc, LevelDesc, LevelProgress, ProgressDesc, RewardBtn, RewardName)

    void RefreshUI(int levelId, int continueDay, ChallengeLevelStyle style, Handle<Image> itemImage);
    void UpdateAllUi();

    // A best result as the player reads it: seconds for a timed level, waves for an endless one.
    static std::string GetStyleUnit(const std::string& content, ChallengeLevelStyle style);

private:
    void ClaimDailyReward();
    void DrawRewardButton();

    int m_ContinueDays = 0;
    const LevelDataConfig* m_LevelDataConfig = nullptr;
    Handle<Image> m_ItemIcon;
};

} // namespace Gloamrun
