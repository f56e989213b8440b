#pragma once

#include "battle/core/Value.h"
#include "player/phone/SocialNetwork.h"
#include "player/phone/TessikComics.h"
#include "player/phone/Wallet.h"
#include "player/progress/Achievement.h"
#include "player/progress/DailyQuest.h"
#include "player/world/BlackMarket.h"
#include "player/world/DailyReset.h"

namespace Gloamrun {

NAMED_ENUM(LevelStatus, None, Playing, Complete, Failed);

// A time-limited level that is on the level map now.
struct LevelInfo {
    int Id = 0;
    Vec3 Position{};
    // In days of the game's calendar.
    int RemainDay = 0;
    Gloamrun::LevelStatus LevelStatus{};
    KeptFields Kept;
    FIELDS(Id, Position, RemainDay, LevelStatus, Kept)
};

struct ChapterInfo {
    int LimitCount = 0;
    std::vector<LevelInfo> LimitLevelInfos;
    KeptFields Kept;
    FIELDS(LimitCount, LimitLevelInfos, Kept)
};

// The humans' resistance, which grows with every level won while it is active.
struct LighthouseOrganization {
    bool Active = false;
    Value Power{200, 0};
    KeptFields Kept;
    FIELDS(Active, Power, Kept)
};

// The data of an app that keeps nothing between runs.
struct StatelessApplication : IApplicationData {
    KeptFields Kept;
    FIELDS(Kept)
};

struct LeaderBoard final : StatelessApplication {};
struct Credits final : StatelessApplication {};
struct Store final : StatelessApplication {};
struct CloudSave final : StatelessApplication {};

// The world around the player: its calendar, what comes and goes with its days, and the phone's apps.
struct UserWorld {
    float AlertValue = 0.1f;
    int64_t TotalHumanDeathCount = 0;
    Gloamrun::SocialNetwork SocialNetwork;
    // The game's own calendar, on which every won level is a day.
    Engine::DateTime DateTime{2036, 6, 1};
    // By chapter index.
    std::vector<ChapterInfo> ChapterInfos;
    Gloamrun::BlackMarket BlackMarket;
    Gloamrun::LighthouseOrganization LighthouseOrganization;
    // The drawing game may be played again.
    bool IsDrawIdeaCDEnd = true;
    Gloamrun::DailyQuest DailyQuest;
    Gloamrun::Achievement Achievement;
    Gloamrun::LeaderBoard LeaderBoard;
    Gloamrun::TessikComics TessikComics;
    Gloamrun::Wallet Wallet;
    Gloamrun::Credits Credits;
    Gloamrun::Store Store;
    Gloamrun::CloudSave CloudSave;
    Gloamrun::DailyReset DailyReset;

    KeptFields Kept;
    FIELDS(AlertValue, TotalHumanDeathCount, SocialNetwork, DateTime, ChapterInfos, BlackMarket, LighthouseOrganization,
           IsDrawIdeaCDEnd, DailyQuest, Achievement, LeaderBoard, TessikComics, Wallet, Credits, Store, CloudSave,
           DailyReset, Kept)

    void ModifyDateTime(TimeSpan span);

    // Each ages the time-limited levels by a day and brings up to `count` new ones to a chapter.
    void HandleRefreshLimitLevel();
    void RefreshLimitLevel(int count);
    void RefreshChapterLimitLevel(int chapterIndex, std::vector<int> levelIds, int count);

    void HandleBlackMarket() { BlackMarket.Roll(); }
    void UpdateApplicationData();
};

} // namespace Gloamrun
