#pragma once

#include "battle/core/UnitComponents.h"
#include "engine/entities/Entity.h"
#include "engine/motion/Tween.h"
#include "ui/core/UIObject.h"

namespace Gloamrun {

// A named health bar. It drops at once, and a paler part trails behind.
class HpBar : public UIObject<HPData> {
public:
    Handle<Label> Name;
    Handle<Rect> Fill;
    Handle<Rect> DelayFill;
    FIELDS(Name, Fill, DelayFill)

    // The name is a localization key, so that it follows a change of language.
    void Init(HPData hp, std::string nameKey = {});
    void Refresh() override;

private:
    float m_FullWidth = 0;
    std::optional<HPData> m_LastHpData;
    Tween m_DelayFillTween;
};

// The health bar of a boss, which goes with it.
class EntityHpBar : public UIObject<Entity> {
public:
    Handle<Gloamrun::HpBar> HpBar;
    FIELDS(HpBar)

    // Adds one to the HUD, named by the unit's name key.
    static EntityHpBar& Create(Entity entity, std::string nameKey);

    void Init(Entity entity, std::string nameKey);

private:
    void OnUpdate() override;
};

} // namespace Gloamrun
