/*
 * Takes a skill from tap to cool-down. A tap calls Arm, which loads the targeting object
 * asynchronously; StartTargeting then hands its logic the skill's parameter and a pointer back to
 * this button. The cast or the cancel ends in ShowColdDown, whose end makes the icon shine. The
 * load and the delayed cast hang on m_Targeting, so ReleaseSkillObject can call off whatever is
 * still pending.
 */
#include "ui/hud/CharacterSkillButton.h"

#include "config/ConfigComponent.h"
#include "config/skills/CharacterSkillDatabase.h"
#include "player/UserData.h"
#include "ui/core/Screens.h"
#include "ui/hud/Main.h"
#include "units/skills/SkillLogic.h"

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
    SetShown(Icon, m_Config != nullptr);
    SetShown(Unset, m_Config == nullptr);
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
    // Also renews m_Targeting, so an earlier load that is still under way cannot deliver a second
    // object.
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
    // Stored first, because SkillLogic() finds the logic through this member.
    m_SkillObject = skillObject;
    skillObject.SetPosition(SkillObjectPosition);
    if (SkillLogicBase* logic = SkillLogic()) {
        logic->SkillPara = m_Upgrade->Para;
        logic->CharacterSkillButton = this;
    }
    if (!m_Config->IsPromptUse)
        return;
    // A prompt skill needs no aiming: a frame later it is cast by a click with an empty pointer
    // event. The logic is looked up again at that time rather than held across the frame.
    ShowEffect(PromptEffectSeconds);
    const auto cast = [this] {
        if (SkillLogicBase* logic = SkillLogic()) {
            PointerEvent none;
            logic->OnPointerClick(none);
        }
    };
    CallAfterFrames(1, {m_Targeting, cast});
}

// A cast whose effect has already happened is paid for in full.
void CharacterSkillButton::OnSkillCancel()
{
    SkillLogicBase* logic = SkillLogic();
    // Asked before the release, which destroys the object that carries the logic. A cancel before
    // the effect costs only the short cool-down of one second.
    const bool hasActed = logic && logic->HasActed();
    if (hasActed)
        logic->OnSkillUse();
    ReleaseSkillObject();
    if (!hasActed)
        ShowColdDown(CancelColdDown);
    SetOn(false);
}

void CharacterSkillButton::ReleaseSkillObject()
{
    // Done even when there is no object yet, since the load may still be running.
    m_Targeting.RenewLifetime();
    // The member is emptied before the logic is told, so a call that comes back here during the
    // release finds nothing to release twice.
    if (const Handle<SceneObject> skillObject = std::exchange(m_SkillObject, nullptr)) {
        if (SkillLogicBase* logic = skillObject->Get<SkillLogicBase>())
            logic->Release();
        skillObject->Destroy();
    }
}

SkillLogicBase* CharacterSkillButton::SkillLogic() const
{
    return m_SkillObject ? m_SkillObject->Get<SkillLogicBase>() : nullptr;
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
    // Passes the cooling state on unchanged, just to have the button's usability worked out again
    // with the new lock.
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
    // A new cool-down replaces a running one and starts from a full overlay; the times do not add
    // up.
    Tweens::KillAll(ColdDown);
    SetCooling(true);
    ColdDown->SetFill(1);
    Tweens::Fill(ColdDown, 0, seconds).Eased(Ease::Linear).OnEnd(this, &CharacterSkillButton::EndColdDown);
}

void CharacterSkillButton::EndColdDown()
{
    SetCooling(false);
    // Stops a shine that is still running and rewinds the parameter, so the sweep starts from 0
    // again.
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
