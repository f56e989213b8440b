/*
 * Copies entries out of the spatial hash, so the caller may keep the list, though its entities may
 * die meanwhile.
 */
#include "units/skills/CharacterSkillSystem.h"

#include "battle/core/RingSearch.h"

namespace Gloamrun {

std::vector<QuadrantData> CharacterSkillSystem::GetEntityInRange(Vec2 center, float radius)
{
    std::vector<QuadrantData> found;
    RingSearch::ForEachWithin(center, radius, [&](const QuadrantData& entry) { found.push_back(entry); });
    return found;
}

} // namespace Gloamrun
