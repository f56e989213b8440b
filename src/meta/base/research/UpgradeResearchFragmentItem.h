#pragma once

#include "config/DrawIdeaPerson.h"
#include "meta/base/HoldButton.h"

namespace Gloamrun {

struct SoulGoalReward;

class UpgradeResearchButton : public HoldButton {
public:
    Handle<Label> BtnText;
    FIELDS_AFTER(HoldButton, BtnText)

    void SetInteractable(bool isInteractable);

private:
    void Redraw() override;
};

// One award of a character. A tap on its button spends a fragment on it, and holding spends one in every frame.
class UpgradeResearchFragmentItem : public Component {
public:
    Handle<Image> TargetIcon;
    Handle<Image> CompleteIcon;
    Handle<Image> Progress;
    Handle<Label> SliderText;
    Handle<UpgradeResearchButton> ResearchBtn;
    Handle<Label> Name;
    Handle<Label> Style;
    Handle<Label> Content;
    FIELDS(TargetIcon, CompleteIcon, Progress, SliderText, ResearchBtn, Name, Style, Content)

    // `fragmentText` shows the fragments that are left.
    void Init(DrawIdeaPerson person, int awardIndex, Handle<Label> fragmentText);

private:
    const SoulGoalReward& Reward() const;
    void ShowReward();
    void ShowProgress();
    void ResearchBtnClick();

    DrawIdeaPerson m_Person{};
    int m_AwardIndex = 0;
    Handle<Label> m_FragmentText;
};

} // namespace Gloamrun
