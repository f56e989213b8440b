#pragma once

namespace Gloamrun {

struct CharacterSkillConfig;

// What levelling the player's skills costs. A refused level-up changes nothing, and nothing here saves.
namespace SkillRules {

int LevelOf(const CharacterSkillConfig& skill);
bool IsMax(const CharacterSkillConfig& skill);
// The price of the next level, in the skill's currency.
float GetUpgradeCost(const CharacterSkillConfig& skill);
bool CanAffordUpgrade(const CharacterSkillConfig& skill);
// Raises an owned skill below its top level by one and pays for it.
bool BuyLevel(const CharacterSkillConfig& skill);

} // namespace SkillRules
} // namespace Gloamrun
