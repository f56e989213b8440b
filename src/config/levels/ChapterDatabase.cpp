/*
 * Finds a level or a to-do line by id, chapter by chapter. The first chapter with a match wins,
 * and an unknown id gives null, so callers have to check the result.
 */
#include "config/levels/ChapterDatabase.h"

#include "config/Lookup.h"

namespace Gloamrun {

const LevelDataConfig* ChapterDatabase::FindLevelDataConfig(int id) const
{
    for (const ChapterConfig& chapter : ChapterConfigs) {
        if (const LevelDataConfig* level = FindBy(chapter.Levels, &LevelDataConfig::Id, id))
            return level;
    }
    return nullptr;
}

const MainStory* ChapterDatabase::FindMainStory(const std::string& id) const
{
    for (const ChapterStory& chapter : ChapterStories) {
        if (const MainStory* story = FindBy(chapter.MainStories, &MainStory::Id, id))
            return story;
    }
    return nullptr;
}

} // namespace Gloamrun
