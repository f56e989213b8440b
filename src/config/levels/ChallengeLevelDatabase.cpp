/*
 * Finds a challenge by the id of the level that it plays. That id lies inside `LevelConfig`, so
 * the search takes a lambda instead of a member pointer.
 */
#include "config/levels/ChallengeLevelDatabase.h"

#include "config/Lookup.h"

namespace Gloamrun {

const ChallengeLevelData* ChallengeLevelDatabase::FindLevelDataConfig(int id) const
{
    const auto levelId = [](const ChallengeLevelData& challenge) { return challenge.LevelConfig.Id; };
    for (const ChallengeLevelGroupConfig& group : Values) {
        if (const ChallengeLevelData* challenge = FindBy(group.LevelDatas, levelId, id))
            return challenge;
    }
    return nullptr;
}

} // namespace Gloamrun
