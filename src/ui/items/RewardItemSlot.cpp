/*
 * Draws one reward as an icon and a label. Refresh first blanks the slot, then lets the reward's
 * type choose the drawing: a currency shows its amount, an unlock, skill or item is looked up by
 * id in a config database, and zombie experience also recolours the label and changes the
 * background. Icon and text both go through Draw.
 */
#include "ui/items/RewardItemSlot.h"

#include "config/ConfigComponent.h"
#include "config/skills/CharacterSkillDatabase.h"
#include "config/store/ItemDatabase.h"
#include "config/units/UnitDatabase.h"
#include "framework/core/Log.h"
#include "framework/utility/Math.h"
#include "game/ResourceComponent.h"
#include "ui/core/Screens.h"

namespace Gloamrun {

REGISTER_TYPES(RewardItemSlot);

namespace {

constexpr Color ExpColor = Color::FromBytes(165, 211, 234);

} // namespace

void RewardItemSlot::Refresh()
{
    // The branches below draw only if the payload fits and the config entry exists. Without this
    // blank, a slot that is used again would go on showing its previous reward.
    Draw(nullptr, "");
    switch (Value.Type) {
    case GoalRewardType::Currency:
        if (const CurrencyReward* reward = Value.AsCurrency())
            Draw(Game::Resource->GetCurrencyTypeIcon(reward->Type),
                 Utility::Math::GetDoubleString(static_cast<double>(reward->Count)));
        return;
    case GoalRewardType::UnlockZombie:
    case GoalRewardType::Skill:
    case GoalRewardType::Item:
        // A payload of another kind gives null here, so the slot stays blank instead of throwing.
        if (const int* id = std::get_if<int>(&Value.Para))
            DrawUnlock(*id);
        return;
    case GoalRewardType::SoulFragment:
        Log::Error("暂未制作碎片奖励UI");
        return;
    case GoalRewardType::ZombieExp:
        if (const auto* reward = std::get_if<ZombieExpReward>(&Value.Para))
            DrawExperience(*reward);
        return;
    }
    throw std::out_of_range("goalRewardType");
}

void RewardItemSlot::SetLabelActive(bool isActive)
{
    SetShown(Label, isActive);
}

void RewardItemSlot::Draw(Asset<Sprite> icon, std::string text)
{
    Icon->SetSprite(std::move(icon));
    Label->SetText(std::move(text));
}

void RewardItemSlot::DrawUnlock(int id)
{
    // Refresh sends three types here and each has its own database; the last branch is the one for
    // Item.
    if (Value.Type == GoalRewardType::UnlockZombie) {
        if (const UnitDataConfig* unit = Game::Config->Get<UnitDatabase>()->FindUnit(id))
            Draw(unit->Sprite, Localize(unit->Name));
    } else if (Value.Type == GoalRewardType::Skill) {
        if (const auto* skill = Game::Config->Get<CharacterSkillDatabase>()->GetCharacterSkillConfig(id))
            Draw(skill->Icon, Localize(skill->Name));
    } else if (const ItemConfig* item = Game::Config->Get<ItemDatabase>()->FindItemConfig(id)) {
        Draw(item->Icon, Localize(item->Name));
    }
}

void RewardItemSlot::DrawExperience(const ZombieExpReward& reward)
{
    const UnitDataConfig* unit = Game::Config->Get<UnitDatabase>()->FindUnit(reward.ZombieId);
    // An unknown zombie loses only its picture: the experience text is drawn all the same.
    Draw(unit ? unit->Sprite : nullptr, Localize("[RewardItemSlot.Experience]", reward.Value));
    Label->SetColor(ExpColor);
    Object().Require<Image>().SetSprite(ExpBackground);
}

} // namespace Gloamrun
