#pragma once

#include "engine/core/Routine.h"
#include "ui/core/Dialog.h"

namespace Gloamrun {

struct ZombieUpGradeShowData {
    // The level before the level-up.
    int NowLevel = 0;
    Asset<Sprite> ZombieSprite;
    int ZombieId = 0;
    std::vector<int> UnLockSkinList;
};

// Celebrates a zombie kind's new level, presents the skins that it has unlocked one by one, and then saves.
class ZombieUpGradeShowDialog : public Dialog {
public:
    Handle<Image> Icon;
    Handle<Label> Title;
    Handle<SceneObject> EatEffect;
    Handle<Image> Effect;
    Handle<SceneObject> GetNewSkinPanel;
    Handle<Image> SkinIcon;
    Handle<Label> Name;
    Handle<Label> Desc;
    Handle<Button> EnterBtn;
    FIELDS(Icon, Title, EatEffect, Effect, GetNewSkinPanel, SkinIcon, Name, Desc, EnterBtn)

    void Init(const ZombieUpGradeShowData& data);

private:
    void OnOpen() override;
    Routine Celebrate();
    Routine PresentSkin(int skinId);

    ZombieUpGradeShowData m_Data;
};

} // namespace Gloamrun
