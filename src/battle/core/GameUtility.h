#pragma once

#include "config/Constant.h"

#include <limits>

namespace Gloamrun::GameUtility {

constexpr bool IsPlayerEnemy(int teamId)
{
    return teamId == Constant::HumanTeamId || teamId == Constant::Human2TeamId;
}

// The static team has no enemies.
constexpr bool IsAgainst(int aTeamId, int bTeamId)
{
    return aTeamId != bTeamId && aTeamId != Constant::StaticTeamId && bTeamId != Constant::StaticTeamId;
}

inline bool HasArrived(Vec2 position, Vec2 point)
{
    return DistanceSquared(position, point) < Constant::ClosetDistance;
}

// Unlike `NormalizeOrZero`, this finds a direction in every vector whose squared length a float can hold.
inline Vec2 DirectionOf(Vec2 vector)
{
    const float lengthSquared = LengthSquared(vector);
    return lengthSquared > std::numeric_limits<float>::min() ? vector / std::sqrt(lengthSquared) : Vec2{};
}

} // namespace Gloamrun::GameUtility
