#pragma once

#include "config/levels/LevelDataConfig.h"

namespace Gloamrun {

struct ChapterConfig {
    std::string Name;
    std::vector<LevelDataConfig> Levels;
    int LimitLevelCount = 0;
    // The places on the level map where time-limited levels may appear.
    std::vector<Vec3> LimitedTimeLevelPoint;
    FIELDS(Name, Levels, LimitLevelCount, LimitedTimeLevelPoint)
};

// A line of the HUD's to-do panel.
struct MainStory {
    std::string Id;
    std::string Content;
    // False for a side line.
    bool IsMainStory = false;
    FIELDS(Id, Content, IsMainStory)
};

struct ChapterStory {
    // Completing the last one ends the chapter.
    std::vector<MainStory> MainStories;
    EventList OnMainStoriesComplete;
    FIELDS(MainStories, OnMainStoriesComplete)
};

// The campaign. The two lists run in parallel by chapter index.
struct ChapterDatabase : Record {
    std::vector<ChapterConfig> ChapterConfigs;
    std::vector<ChapterStory> ChapterStories;
    FIELDS(ChapterConfigs, ChapterStories)

    const LevelDataConfig* FindLevelDataConfig(int id) const;
    const MainStory* FindMainStory(const std::string& id) const;
};

} // namespace Gloamrun
