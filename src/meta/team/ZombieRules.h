#pragma once

#include <optional>
#include <vector>

namespace Gloamrun {

struct UnitDataConfig;

// What a zombie kind of the player is worth at a level, and what raising it takes. A refused level-up changes
// nothing, and nothing here saves.
namespace ZombieRules {

// Levels above this one count as the top.
inline constexpr int TopLevel = 10;

struct Values {
    float Hp = 0;
    float Damage = 0;
    // Attacks a second.
    float AttackRate = 0;
    float Speed = 0;
};

Values GetValues(const UnitDataConfig& unit, int level);
bool IsTopLevel(int level);

enum class LevelUpRefusal { NeedsExperience, AtCap, CannotPay };

// Null when it levelled: the kind is one level up, its experience is spent and the costs are paid.
std::optional<LevelUpRefusal> LevelUp(int unitId);
// The skins that the new level has unlocked, taken from the player's record.
std::vector<int> TakeUnlockedSkins(int unitId);

enum class BottleResult { Used, NoBottle, ExperienceFull };

// Checks whether a bottle can be used on the kind.
BottleResult CanUseBottle(int unitId);
// Uses one bottle on the kind when that can be done.
BottleResult UseBottle(int unitId);

// Puts the skin at that position of the kind's configuration on; false when it is locked or missing.
bool EquipSkin(int unitId, int skinIndex);

} // namespace ZombieRules
} // namespace Gloamrun
