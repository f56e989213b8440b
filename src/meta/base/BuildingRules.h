#pragma once

#include "config/base/MotherBaseBuildingDatabase.h"

#include <span>

namespace Gloamrun {

struct UpgradeEffectConfig;

// What the player's buildings cost and offer. A refused purchase changes nothing, and nothing here saves.
namespace BuildingRules {

const MotherBaseBuildingConfig* FindConfig(MotherBaseBuildingType type);
// 0 until it is built.
int LevelOf(MotherBaseBuildingType type);
// Null at the top level.
const MotherBaseBuildingUpgradeConfig* FindNextLevel(MotherBaseBuildingType type);

bool CanConstruct(MotherBaseBuildingType type);
bool PayForConstruction(MotherBaseBuildingType type);
void CompleteConstruction(MotherBaseBuildingType type);

bool CanLevelUp(MotherBaseBuildingType type);
bool BuyLevel(MotherBaseBuildingType type);

// An upgrade line as a building's window lists it.
struct OfferedLine {
    const UpgradeEffectConfig* Line = nullptr;
    int Cap = 0;
    // It opens with the building's next level.
    bool IsMasked = false;
};

std::vector<OfferedLine> GetOfferedLines(MotherBaseBuildingType type);

float GetUpgradeCost(const UpgradeEffectConfig& line);
bool CanAffordUpgrade(const UpgradeEffectConfig& line);
// Buys the line's next level. The caller minds its cap.
bool BuyUpgrade(const UpgradeEffectConfig& line);

} // namespace BuildingRules
} // namespace Gloamrun
