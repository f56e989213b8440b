#pragma once

#include "config/GoalReward.h"
#include "ui/core/UIObject.h"

namespace Gloamrun {

// Shows any reward of a level or an offer. Its template is "Item/RewardItemSlot".
class RewardItemSlot : public UIObject<GoalReward> {
public:
    Handle<Image> Icon;
    Handle<Engine::Label> Label;
    Asset<Sprite> ExpBackground;
    FIELDS(Icon, Label, ExpBackground)

    void Refresh() override;
    void SetLabelActive(bool isActive);

private:
    void Draw(Asset<Sprite> icon, std::string text);
    void DrawUnlock(int id);
    void DrawExperience(const ZombieExpReward& reward);
};

} // namespace Gloamrun
