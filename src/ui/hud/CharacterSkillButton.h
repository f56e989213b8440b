#pragma once

#include "player/CharacterSkill.h"
#include "ui/core/UIObject.h"

namespace Gloamrun {

struct CharacterSkillConfig;
struct SkillUpgradeConfig;
class SkillLogicBase;

// Casts one of the two equipped skills. A tap arms it, which brings the skill's targeting object into the scene;
// casting or cancelling starts a cool-down.
class CharacterSkillButton : public UIObject<std::optional<CharacterSkill>> {
public:
    Handle<Image> Icon;
    Handle<Engine::Button> Button;
    Handle<Engine::Button> Cancel;
    // Shows while it is armed.
    Handle<Image> Active;
    Handle<Image> ColdDown;
    // Names the button by its letter while no skill is put on it.
    Handle<Label> Unset;
    Asset<Template> EffectPrefab;
    FIELDS(Icon, Button, Cancel, Active, ColdDown, Unset, EffectPrefab)

    bool IsOn() const { return m_IsOn; }

    // Also disarms it.
    void Refresh() override;
    // A lock and a cool-down are independent: the button is usable only when neither applies.
    void SetInteractable(bool isInteractable);

    void OnSkillUse() { ShowColdDown(m_ColdDownTime); }
    void OnSkillCancel();
    void ShowColdDown(float seconds);
    void ShowEffect(float lifeTime);
    // Destroys the targeting object, or calls off its load.
    void ReleaseSkillObject();
    // Of the targeting object, while there is one.
    SkillLogicBase* SkillLogic() const;

private:
    void OnCreated() override;

    void OnTap();
    void Arm();
    void StartTargeting(SceneObject& skillObject);
    void SetOn(bool isOn);
    void SetCooling(bool isCooling);
    void EndColdDown();

    const CharacterSkillConfig* m_Config = nullptr;
    const SkillUpgradeConfig* m_Upgrade = nullptr;
    float m_ColdDownTime = 0;
    bool m_IsOn = false;
    bool m_IsLocked = false;
    bool m_IsCooling = false;
    Handle<SceneObject> m_SkillObject;
    // Owns the load of the targeting object, and what follows from it.
    Tracked m_Targeting;
};

} // namespace Gloamrun
