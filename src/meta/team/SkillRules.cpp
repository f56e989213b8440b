/*
 * Derives each answer from the level stored in the player's data at the moment of the call, so
 * results asked for before BuyLevel don't hold after it.
 */
#include "meta/team/SkillRules.h"

#include "config/UpgradeType.h"
#include "config/skills/CharacterSkillDatabase.h"
#include "player/UserData.h"

namespace Gloamrun::SkillRules {

int LevelOf(const CharacterSkillConfig& skill)
{
    return UserData::Instance().GetSkillLevel(skill.Id);
}

bool IsMax(const CharacterSkillConfig& skill)
{
    return LevelOf(skill) >= skill.MaxLevel;
}

float GetUpgradeCost(const CharacterSkillConfig& skill)
{
    return skill.GetNextLevelCost(LevelOf(skill));
}

bool CanAffordUpgrade(const CharacterSkillConfig& skill)
{
    return UserData::Instance().CanAfford(skill.CostCurrencyType, GetUpgradeCost(skill));
}

bool BuyLevel(const CharacterSkillConfig& skill)
{
    UserData& player = UserData::Instance();
    if (!player.CharacterSkills.Find(skill.Id) || IsMax(skill) || !CanAffordUpgrade(skill))
        return false;
    // The price depends on the current level, so it is taken before the raise: from level 3 the
    // player pays GetNextLevelCost(3), whereas asking afterwards would give the price of the level
    // after that.
    const float cost = GetUpgradeCost(skill);
    player.UpgradeSkill(skill.Id);
    player.Afford(skill.CostCurrencyType, cost);
    player.AnalyzeData.EventKey(fmt::format("{}Upgrade", EnumName(UpgradeType::Skill)), 1);
    return true;
}

} // namespace Gloamrun::SkillRules
