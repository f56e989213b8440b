#pragma once

#include "config/ConfigRecord.h"
#include "config/CurrencyType.h"
#include "config/Formula.h"

namespace Gloamrun {

struct CharacterSkillPara;

// What a skill does from a level on.
struct SkillUpgradeConfig {
    int Level = 0;
    std::shared_ptr<CharacterSkillPara> Para;
    float ColdDown = 0;
    FIELDS(Level, Para, ColdDown)
};

// An ability that the player casts from the battle HUD.
struct CharacterSkillConfig {
    Asset<Sprite> Icon;
    int Id = 0;
    std::string Name;
    // The format of `GetUpgradeDesc`.
    std::string Label;
    std::string Desc;
    // A format for the values of `GetPara`.
    std::string Detail;
    int MaxLevel = 0;
    CurrencyType CostCurrencyType{};
    float DefaultCostValue = 0;
    std::shared_ptr<Formula> UpgradeCostFormula;
    // The object that a cast brings into the scene.
    AssetRef<Template> SkillLogicReference;
    // It acts at once, without a touch on the map.
    bool IsPromptUse = false;
    std::vector<SkillUpgradeConfig> SkillUpgradeConfigs;
    FIELDS(Icon, Id, Name, Label, Desc, Detail, MaxLevel, CostCurrencyType, DefaultCostValue, UpgradeCostFormula,
           SkillLogicReference, IsPromptUse, SkillUpgradeConfigs)

    const SkillUpgradeConfig* GetUpgradeConfig(int level) const;
    // In the player's language.
    std::string GetUpgradeDesc(int level) const;
    float GetNextLevelCost(int level) const;
};

struct CharacterSkillDatabase : Record {
    std::vector<CharacterSkillConfig> Configs;
    FIELDS(Configs)

    const CharacterSkillConfig* GetCharacterSkillConfig(int id) const;
};

} // namespace Gloamrun
