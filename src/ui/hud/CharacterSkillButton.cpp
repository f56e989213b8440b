#include "ui/hud/CharacterSkillButton.h"

#include "config/ConfigComponent.h"
#include "config/skills/CharacterSkillDatabase.h"
#include "player/UserData.h"
#include "ui/core/Screens.h"
#include "ui/hud/Main.h"

namespace Gloamrun {

REGISTER_TYPES(CharacterSkillButton);

namespace {

constexpr float CancelColdDown = 1;
constexpr float ShineSeconds = 1.5f;
constexpr float PromptEffectSeconds = 0.7f;
constexpr Vec3 SkillObjectPosition{0, 0, -1};
constexpr Color ArmedTint = Color::FromBytes(100, 100, 101);
constexpr char ShineParameter[] = "_WaveSlider";

} // namespace

void CharacterSkillButton::OnCreated()
{
    Button->OnClick.Add(this, &CharacterSkillButton::OnTap);
    Cancel->OnClick.Add(this, &CharacterSkillButton::OnSkillCancel);
}

void CharacterSkillButton::Refresh()
{
    m_Config = Value ? Game::Config->Get<CharacterSkillDatabase>()->GetCharacterSkillConfig(Value->Id) : nullptr;
    m_Upgrade = m_Config ? m_Config->GetUpgradeConfig(UserData::Instance().GetSkillLevel(Value->Id)) : nullptr;
    if (m_Upgrade)
        m_ColdDownTime = m_Upgrade->ColdDown;

    SetOn(false);
    Icon->SetSprite(m_Config ? m_Config->Icon : nullptr);
    ReleaseSkillObject();
}

void CharacterSkillButton::OnTap()
{
    if (m_IsOn)
        OnSkillCancel();
    else if (m_Config)
        Arm();
}

void CharacterSkillButton::Arm()
{
    ReleaseSkillObject();
    Game::MainHUD()->ReSetSkillBtnWhenIsOn(Object().Name);
    if (m_Upgrade) {
        const auto start = [this](SceneObject* skillObject) {
            if (skillObject)
                StartTargeting(*skillObject);
        };
        InstantiateAsync(m_Config->SkillLogicReference.Address, nullptr, {m_Targeting, start});
    }
    PlayUISound(AudioEnum::UISound_PaperBtn);
    SetOn(true);
}

void CharacterSkillButton::StartTargeting(SceneObject& skillObject)
{
    m_SkillObject = skillObject;
    skillObject.SetPosition(SkillObjectPosition);
    // TODO(wire): give the object's skill logic m_Upgrade->Para and this button.
    if (!m_Config->IsPromptUse)
        return;
    const auto cast = [this] {
        // TODO(wire): click the skill logic of m_SkillObject.
        ShowEffect(PromptEffectSeconds);
    };
    CallAfterFrames(1, {m_Targeting, cast});
}

void CharacterSkillButton::OnSkillCancel()
{
    ReleaseSkillObject();
    ShowColdDown(CancelColdDown);
    SetOn(false);
}

void CharacterSkillButton::ReleaseSkillObject()
{
    m_Targeting.RenewLifetime();
    if (const Handle<SceneObject> skillObject = std::exchange(m_SkillObject, nullptr))
        skillObject->Destroy();
}

void CharacterSkillButton::SetOn(bool isOn)
{
    m_IsOn = isOn;
    SetShown(Active, isOn);
    Icon->SetColor(isOn ? ArmedTint : Color::White());
}

void CharacterSkillButton::SetInteractable(bool isInteractable)
{
    m_IsLocked = !isInteractable;
    SetCooling(m_IsCooling);
}

void CharacterSkillButton::SetCooling(bool isCooling)
{
    m_IsCooling = isCooling;
    SetShown(ColdDown, isCooling);
    Button->SetInteractable(!m_IsCooling && !m_IsLocked);
}

void CharacterSkillButton::ShowColdDown(float seconds)
{
    Tweens::KillAll(ColdDown);
    SetCooling(true);
    ColdDown->SetFill(1);
    Tweens::Fill(ColdDown, 0, seconds).Eased(Ease::Linear).OnEnd(this, &CharacterSkillButton::EndColdDown);
}

void CharacterSkillButton::EndColdDown()
{
    SetCooling(false);
    Tweens::KillAll(Icon);
    Icon->GetMaterial()->SetFloat(ShineParameter, 0);
    Tweens::MaterialValue(Icon, ShineParameter, 1, ShineSeconds);
}

void CharacterSkillButton::ShowEffect(float lifeTime)
{
    SceneObject& effect = EffectPrefab->Instantiate(&Object());
    CallAfter(lifeTime, {&effect, &SceneObject::Destroy});
}

} // namespace Gloamrun
