#pragma once

#include "game/Gloamrun.h"

#include <string_view>

namespace Gloamrun {

namespace Constant {

inline constexpr int BatchCount = 8;
// Drawing depth per unit of y: what is lower on the screen is drawn in front.
inline constexpr float YRatio = 0.1f;

inline constexpr int MaxNeighborCount = 3;
inline constexpr float RVO_EPSILON = 0.00001f;
// What a path pays for stepping through a cell, and the cost that marks a cell as blocked.
inline constexpr int UnitCost = 5;
inline constexpr int BlockCost = 99;
// A unit has arrived when its squared distance to the point is below this.
inline constexpr float ClosetDistance = 0.316f;
// Kills anything outright.
inline constexpr int MaxDamage = 99999999;

inline constexpr int PlayerZombieTeamId = 0;
inline constexpr int HumanTeamId = 1;
inline constexpr int StaticTeamId = 2;
inline constexpr int Human2TeamId = 3;

// The kind that a new player owns. It is also the lowest id of any zombie.
inline constexpr int DefaultZombieUnitId = 10000;
inline constexpr int ExpBottleId = 50;
inline constexpr int BuildingUpgradeApplyId = 53;

inline constexpr Vec3 Gravity{0, -9.81f, 0};
inline constexpr Vec3 Float3One{1, 1, 1};
inline constexpr Vec4 White{1, 1, 1, 1};

inline constexpr Color MainGoalColor = Color::FromBytes(239, 197, 128);
inline constexpr Color BranchGoalColor = Color::FromBytes(247, 241, 222);
inline constexpr Color NoEnergyTipColor = Color::FromBytes(74, 155, 192);
inline constexpr Color HasEnemyTipColor = Color::FromBytes(169, 74, 69);
inline constexpr Color ColdDownTipColor = Color::Black();

} // namespace Constant

// What the saved keys of the store's daily surprises begin with; the product's GUID follows.
namespace ReferenceConstant {

inline constexpr std::string_view Off80 = "80%Off";
inline constexpr std::string_view Diamond5 = "5Diamond";

} // namespace ReferenceConstant

} // namespace Gloamrun
