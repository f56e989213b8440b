/*
 * Finds a skill by its id, and for a level of it the values, the coloured description and the
 * price of the next level.
 */
#include "config/skills/CharacterSkillDatabase.h"

#include "config/Lookup.h"
#include "config/skills/CharacterSkillPara.h"
#include "engine/core/Format.h"
#include "framework/localization/Localize.h"

namespace Gloamrun {

const SkillUpgradeConfig* CharacterSkillConfig::GetUpgradeConfig(int level) const
{
    return FindForLevel(SkillUpgradeConfigs, level);
}

std::string CharacterSkillConfig::GetUpgradeDesc(int level) const
{
    const SkillUpgradeConfig* current = GetUpgradeConfig(level);
    if (!current)
        return {};
    // Null here means that there is nothing to compare with, and the description then shows the
    // current values alone.
    const SkillUpgradeConfig* next = GetUpgradeConfig(level + 1);
    const auto values =
        CharacterSkillPara::AppendColor(next ? current->Para->Compare(*next->Para) : current->Para->GetPara());
    return FormatList(Localize(Label), std::vector<FormatArgument>(values.begin(), values.end()));
}

float CharacterSkillConfig::GetNextLevelCost(int level) const
{
    // The formula gets the level being bought: at level 3 it is asked for 4.
    return UpgradeCostFormula->GetComputeValue(DefaultCostValue, level + 1);
}

const CharacterSkillConfig* CharacterSkillDatabase::GetCharacterSkillConfig(int id) const
{
    return FindBy(Configs, &CharacterSkillConfig::Id, id);
}

} // namespace Gloamrun
