#include "ui/dialogs/DailyQuestItem.h"

#include "config/ConfigComponent.h"
#include "config/phone/QuestDatabase.h"
#include "engine/gfx/Material.h"
#include "levels/goals/GoalComponent.h"
#include "player/progress/Quest.h"
#include "ui/core/Screens.h"
#include "ui/hud/PopUpRewardTip.h"

#include <stdexcept>

namespace Gloamrun {

REGISTER_TYPES(DailyQuestItem);

namespace {

constexpr int Backgrounds = 4;
constexpr float WaveSeconds = 0.4f;
constexpr Color ReadyText = Color::FromBytes(195, 195, 205, 255);
constexpr Color WaitingText = Color::FromBytes(145, 144, 158, 255);
// The progress stands apart from the words before it, in the colour of the rewards.
constexpr const char* DescAndProgress = "{0} <color=#FFC93C>{1}</color>";

std::string PhoneSprite(const std::string& name)
{
    return "Phone/" + name;
}

} // namespace

void DailyQuestItem::OnInit()
{
    m_TemplateHeight = Rect::Of(Object()).Size().y;
    if (const std::shared_ptr<Material>& shared = ClaimBtnImage->GetMaterial()) {
        ClaimBtnMaterial = shared->Copy();
        ClaimBtnImage->SetMaterial(ClaimBtnMaterial);
    }
}

void DailyQuestItem::SetBackgroundIndex(int index)
{
    Background->LoadSprite(PhoneSprite(Format("smartphone_dailyMission_rank{0}", index % Backgrounds + 1)));
}

void DailyQuestItem::GenerateRewardDesc(const std::vector<GoalReward>& rewards)
{
    std::string text;
    for (const GoalReward& reward : rewards)
        text += (text.empty() ? "" : "\n") + reward.GetRewardDesc();
    RewardText->SetText(text);
    FitRewards();
}

// Each reward takes a line, and two lines already need more room than the template leaves under the description: they
// would shrink and still spill over the card's edge. So the row grows by what its lines need beyond that room, and the
// list with it.
void DailyQuestItem::FitRewards()
{
    Rect& row = Rect::Of(Object());
    row.RebuildLayout();
    const float room = m_TemplateHeight - (row.Size().y - RewardText->GetRect().Size().y);
    const float needed = RewardText->Text().empty() ? 0 : RewardText->PreferredHeight();
    row.SetHeight(m_TemplateHeight + std::max(0.0f, needed - room));
}

void DailyQuestItem::Refresh()
{
    const QuestBase* quest = Value.get();
    const QuestConfigBase* config =
        quest ? Game::Config->Get<QuestDatabase>()->FindQuestConfigBase(quest->GroupGuid, quest->Guid) : nullptr;
    if (!config)
        return;
    Title->SetText(Localize(config->Title));
    Desc->SetText(Format(DescAndProgress, Localize(config->Desc), quest->GetProgressDesc()));
    DailyMissionEffect->SetActive(false);
    GrandPrizeDailyMissionEffect->SetActive(false);
    // The reward is drawn at the claim, so until then there is none to name.
    RewardText->SetText("");
    FitRewards();
    SetShown(ClaimBtn, quest->Status != QuestStatus::Claim);
    // The claimed stamp takes the button's place; until then it would only peek out behind it.
    SetShown(ClaimBtnImage, quest->Status == QuestStatus::Claim);

    switch (quest->Status) {
    case QuestStatus::Claim:
        GenerateRewardDesc(quest->QuestRewards);
        ClaimBtnImage->LoadSprite(
            PhoneSprite(quest->IsGrandPrize ? "icon_dailyMission_active2" : "icon_dailyMission_active1"));
        break;
    case QuestStatus::Complete:
        CoverImage->LoadSprite(PhoneSprite("icon_dailyMission_normal"));
        ClaimBtnText->SetText(Localize("[DailyQuestItem.3942529269607a752783c2fb078842d2]"));
        ClaimBtnText->SetColor(ReadyText);
        break;
    case QuestStatus::NotComplete:
        CoverImage->LoadSprite(PhoneSprite("icon_dailyMission_disable"));
        ClaimBtnText->SetText(Localize("[DailyQuestItem.cf0a3e55eb8407fcf599c7e9e0886bb1]"));
        ClaimBtnText->SetColor(WaitingText);
        break;
    default:
        throw std::out_of_range("quest status");
    }

    ClaimBtn->OnClick.Clear();
    ClaimBtn->SetInteractable(quest->Status == QuestStatus::Complete);
    if (quest->Status == QuestStatus::Complete)
        ClaimBtn->OnClick.Add(this, &DailyQuestItem::Claim);
}

void DailyQuestItem::Claim()
{
    ClaimBtn->SetInteractable(false);
    if (ClaimBtnMaterial) {
        ClaimBtnMaterial->SetFloat("_WaveSlider", 0);
        Tweens::MaterialValue(ClaimBtnImage, "_WaveSlider", 1, WaveSeconds);
    }
    QuestBase& quest = *Value;
    const std::vector<GoalReward> rewards = quest.Claim();
    if (rewards.empty()) {
        DailyMissionEffect->SetActive(true);
    } else {
        ShowClaimed();
        for (const GoalReward& reward : rewards) {
            if (const CurrencyReward* currency = reward.AsCurrency())
                PopUpRewardTip::CreateTip(ClaimBtnImage->Object(), currency->Type, currency->Count);
            else
                GoalComponent::InvokeReward(reward);
        }
    }
    // The stamp takes the button's place even when the quest had no reward to draw.
    SetShown(ClaimBtn, false);
    SetShown(ClaimBtnImage, true);
    OnClickClaim();
    PlayUISound(AudioEnum::UISound_TearOffReward);
}

void DailyQuestItem::ShowClaimed()
{
    const QuestBase& quest = *Value;
    SetShown(ClaimBtnImage, true);
    ClaimBtnImage->LoadSprite(
        PhoneSprite(quest.IsGrandPrize ? "icon_dailyMission_active2" : "icon_dailyMission_active1"));
    (quest.IsGrandPrize ? GrandPrizeDailyMissionEffect : DailyMissionEffect)->SetActive(true);
    GenerateRewardDesc(quest.QuestRewards);
}

} // namespace Gloamrun
