/*
 * Shows one award of a character and spends fragments on it. Init stores the person and the index
 * first, because Reward and ShowProgress look everything up through them. ResearchBtnClick asks
 * SoulResearch to add a point and redraws from the stored record; the last point also disables the
 * button and runs the award's announcement.
 */
#include "meta/base/research/UpgradeResearchFragmentItem.h"

#include "config/ConfigComponent.h"
#include "config/skills/CharacterSkillDatabase.h"
#include "config/units/UnitDatabase.h"
#include "framework/utility/Coroutine.h"
#include "meta/base/research/SoulResearch.h"
#include "story/Event.h"
#include "ui/core/Screens.h"

namespace Gloamrun {

REGISTER_TYPES(UpgradeResearchButton, UpgradeResearchFragmentItem);

namespace {

constexpr Color PressedTint = Color::FromBytes(200, 200, 200);
constexpr Color FinishedTint = Color::FromBytes(200, 200, 200, 128);

} // namespace

void UpgradeResearchButton::SetInteractable(bool isInteractable)
{
    Interactable = isInteractable;
    SetDown(false);
    BtnText->SetKey(isInteractable ? "[UpgradeResearchButton.2d46537e724fa604c205eea6cfc26083]"
                                   : "[UpgradeResearchButton.769d88e425e03120b83ee4ed6b9d588e]");
}

void UpgradeResearchButton::Redraw()
{
    const Color tint = IsDown() ? PressedTint : Color::White();
    // The finished tint wins, so a finished button looks the same whether it is held down or not.
    Object().Require<Image>().SetColor(Interactable ? tint : FinishedTint);
}

const SoulGoalReward& UpgradeResearchFragmentItem::Reward() const
{
    // The character has to be configured, and at() throws for an index outside her awards.
    return SoulResearch::FindConfig(m_Person)->SoulAwards.at(m_AwardIndex);
}

void UpgradeResearchFragmentItem::Init(DrawIdeaPerson person, int awardIndex, Handle<Label> fragmentText)
{
    m_Person = person;
    m_AwardIndex = awardIndex;
    m_FragmentText = fragmentText;
    Name->SetText(Localize(SoulResearch::FindConfig(person)->Name));
    ShowReward();
    ShowProgress();
    ResearchBtn->SetInteractable(!SoulResearch::GetProgress(person)[awardIndex].IsUnLock);
    ResearchBtn->OnClick.Set(this, &UpgradeResearchFragmentItem::ResearchBtnClick);
    // Click and press share one handler, and each call tries to spend one fragment.
    ResearchBtn->OnPress.Set(this, &UpgradeResearchFragmentItem::ResearchBtnClick);
}

void UpgradeResearchFragmentItem::ShowReward()
{
    const GoalReward& award = Reward().Award;
    Content->SetText(Localize(Reward().Desc));
    if (award.Type == GoalRewardType::Skill) {
        const auto* skill = Game::Config->Get<CharacterSkillDatabase>()->GetCharacterSkillConfig(get<int>(award.Para));
        Style->SetKey("[UpgradeResearchFragmentItem.699143b15a4fb272389722ad632724aa]");
        TargetIcon->SetSprite(skill->Icon);
    } else if (award.Type == GoalRewardType::UnlockZombie) {
        Style->SetKey("[UpgradeResearchFragmentItem.1e8a012d31c010df69b600eaca3ec2a2]");
        TargetIcon->SetSprite(Game::Config->Get<UnitDatabase>()->FindUnit(get<int>(award.Para))->Sprite);
    } else {
        // A row can draw skills and zombie unlocks; an award of another type ends here with an
        // exception, so a new type needs its own branch.
        throw std::out_of_range("Award.Type");
    }
}

void UpgradeResearchFragmentItem::ShowProgress()
{
    const ResearchData& research = SoulResearch::GetProgress(m_Person)[m_AwardIndex];
    CompleteIcon->SetEnabled(research.IsUnLock);
    // After 120 points this reads "120/300".
    SliderText->SetText(fmt::format("{}/{}", research.ResearchValue, SoulResearch::PointsPerAward));
    Progress->SetFill(research.ResearchValue / SoulResearch::PointsPerAward);
}

void UpgradeResearchFragmentItem::ResearchBtnClick()
{
    const SoulResearch::Outcome outcome = SoulResearch::AddPoint(m_Person, m_AwardIndex);
    // A refusal, for want of fragments or because the award is finished, has changed nothing, so
    // the texts can stay.
    if (outcome == SoulResearch::Outcome::Refused)
        return;
    m_FragmentText->SetText(Localize("[UpgradeResearchFragmentItem.28d321535b9f2e96daabfcc9176c73a9]") +
                            std::to_string(SoulResearch::GetFragments(m_Person)));
    ShowProgress();
    if (outcome != SoulResearch::Outcome::Awarded)
        return;
    ResearchBtn->SetInteractable(false);
    // AddPoint has already granted the award; this only announces it, if the conversion yields an
    // event.
    if (const auto announcement = Event::ConvertRewardEvent(Reward().Award))
        Utility::Coroutine::Run(Event::RunEvent({announcement}));
}

} // namespace Gloamrun
