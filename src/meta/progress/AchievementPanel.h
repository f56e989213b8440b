#pragma once

#include "config/GoalReward.h"
#include "engine/widgets/RecyclingList.h"
#include "player/progress/Achievement.h"
#include "player/progress/AchievementBase.h"
#include "ui/core/ApplicationPanel.h"
#include "ui/core/UIObject.h"

namespace Gloamrun {

class AchievementPanel;
class PictorialBookPanel;

// One of the most recent memorials.
class AchievementRecentlyItem : public UIObject<std::shared_ptr<IMemorial>> {
public:
    Handle<Image> Icon;
    Handle<Label> Title;
    Handle<Label> CompleteDateTime;
    FIELDS(Icon, Title, CompleteDateTime)

    void Refresh() override;
};

class MemorialDayCell : public ListCellOf<std::shared_ptr<AchievementBase>> {
public:
    Handle<Button> DetailButton;
    Handle<Image> Icon;
    Handle<Label> Title;
    Handle<Label> CompleteDateTime;
    Handle<Image> ClaimBtnImage;
    Handle<Button> ClaimButton;
    Handle<Label> RewardText;
    Handle<Label> CompleteText;
    Handle<Label> NotCompleteText;
    Handle<SceneObject> CollectionEffectAnimator;
    FIELDS(DetailButton, Icon, Title, CompleteDateTime, ClaimBtnImage, ClaimButton, RewardText, CompleteText,
           NotCompleteText, CollectionEffectAnimator)

    void UpdateContent(const std::shared_ptr<AchievementBase>& achievement) override;
    static std::string GenerateRewardDesc(const std::vector<GoalReward>& rewards);

private:
    void Claim(std::shared_ptr<AchievementBase> achievement);
};

class MemorialDayScrollView : public ListOf<std::shared_ptr<AchievementBase>> {};

// The list of one kind of achievement; the memorial days and the collection achievements each have one.
class MemorialDayPanel : public Component {
public:
    Handle<Button> Return;
    Handle<Label> Progress;
    Handle<MemorialDayScrollView> ScrollView;
    // Collection achievements in place of memorial days.
    bool IsCollection = false;
    FIELDS(Return, Progress, ScrollView, IsCollection)

    void UpdateData(AchievementPanel& page);
};

// The memorials app: progress, the most recent memorials, and the lists and books.
class AchievementPanel : public ApplicationPanel<Achievement> {
public:
    Handle<Label> TotalProgress;
    std::vector<Handle<AchievementRecentlyItem>> AchievementRecentlyItems;
    Handle<Button> CollectionButton;
    Handle<Button> MemorialDayButton;
    Handle<Button> PictorialBookButton;
    Handle<MemorialDayPanel> CollectionPanel;
    Handle<Gloamrun::MemorialDayPanel> MemorialDayPanel;
    Handle<Gloamrun::PictorialBookPanel> PictorialBookPanel;
    FIELDS(TotalProgress, AchievementRecentlyItems, CollectionButton, MemorialDayButton, PictorialBookButton,
           CollectionPanel, MemorialDayPanel, PictorialBookPanel)

    Achievement* Data() const override;
    void Init() override;
    void Show() override;

protected:
    void OnDispose() override;
};

// Complete first, then not complete, then claimed; equal states keep their order.
std::vector<std::shared_ptr<AchievementBase>> SortedForClaiming(const Achievement::Achievements& achievements);

} // namespace Gloamrun
