#pragma once

#include "ui/core/UIObject.h"

#include <memory>

namespace Engine {
class Material;
}

namespace Gloamrun {

struct GoalReward;
struct QuestBase;

// One row of the daily quests, with its claim button.
class DailyQuestItem : public UIObject<std::shared_ptr<QuestBase>> {
public:
    Handle<Image> Background;
    Handle<Image> ClaimBtnImage;
    Handle<Label> Title;
    Handle<Label> Desc;
    Handle<Label> ClaimBtnText;
    Handle<Label> RewardText;
    Handle<Image> CoverImage;
    Handle<Button> ClaimBtn;
    Handle<SceneObject> DailyMissionEffect;
    Handle<SceneObject> GrandPrizeDailyMissionEffect;
    FIELDS(Background, ClaimBtnImage, Title, Desc, ClaimBtnText, RewardText, CoverImage, ClaimBtn, DailyMissionEffect,
           GrandPrizeDailyMissionEffect)

    // The row's own copy of the claim button's material, so that the claim plays on this row alone.
    std::shared_ptr<Material> ClaimBtnMaterial;
    // After a claim.
    Signal<> OnClickClaim;

    // Rows cycle through four backgrounds by their place in the list.
    void SetBackgroundIndex(int index);
    void GenerateRewardDesc(const std::vector<GoalReward>& rewards);
    void Refresh() override;

protected:
    void OnInit() override;

private:
    void Claim();
    void ShowClaimed();
    void FitRewards();

    float m_TemplateHeight = 0;
};

} // namespace Gloamrun
