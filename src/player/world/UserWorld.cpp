/*
 * Moves the game's calendar on and renews what depends on it, above all the time-limited levels on
 * each chapter's map. ModifyDateTime is the entry: it ages and refills the levels of every chapter
 * with unlocked ones, then lets the social network pass a day and reopens the drawing game and the
 * chats.
 */
#include "player/world/UserWorld.h"

#include "config/ConfigComponent.h"
#include "config/levels/ChapterDatabase.h"
#include "engine/core/Lists.h"
#include "framework/utility/Random.h"
#include "game/Game.h"
#include "player/UserData.h"

namespace Gloamrun {

namespace {

constexpr int PercentChanceOfTwoLevels = 40;
constexpr size_t MostLimitedLevels = 5;

} // namespace

// Levels and social network advance by one day per call, whatever the length of the span.
void UserWorld::ModifyDateTime(TimeSpan span)
{
    DateTime += span;
    HandleRefreshLimitLevel();
    SocialNetwork.PassDay();
    IsDrawIdeaCDEnd = true;
    for (auto& [unitId, resident] : UserData::Instance().MotherBaseFreePersonChatDic)
        resident.HasChatting = false;
}

void UserWorld::HandleRefreshLimitLevel()
{
    RefreshLimitLevel(Utility::Random::Probability(PercentChanceOfTwoLevels) ? 2 : 1);
}

void UserWorld::RefreshLimitLevel(int count)
{
    for (const auto& [chapterIndex, levelIds] : UserData::Instance().UnlockLimitLevelDic)
        RefreshChapterLimitLevel(chapterIndex, levelIds, count);
}

// The ids are taken by value because they are shuffled below.
void UserWorld::RefreshChapterLimitLevel(int chapterIndex, std::vector<int> levelIds, int count)
{
    const ChapterDatabase& campaign = *Game::Config->Get<ChapterDatabase>();
    std::vector<Vec3> freePoints = campaign.ChapterConfigs.at(chapterIndex).LimitedTimeLevelPoint;
    // Fills the list up to this chapter: with an empty list and index 2, entries 0, 1 and 2 are
    // added. This has to come before the reference below is taken, as growing the vector could
    // leave it dangling.
    while (std::ssize(ChapterInfos) <= chapterIndex)
        ChapterInfos.push_back({.LimitCount = campaign.ChapterConfigs[ChapterInfos.size()].LimitLevelCount});

    std::vector<LevelInfo>& active = ChapterInfos[chapterIndex].LimitLevelInfos;
    for (LevelInfo& level : active) {
        // A level with 2 days left drops to 1 and keeps its point. One with 1 day left drops to 0,
        // so its point is free again for this same refresh.
        if (--level.RemainDay > 0)
            RemoveFirst(freePoints, level.Position);
    }
    std::erase_if(active, [](const LevelInfo& level) { return level.RemainDay <= 0; });

    Utility::Random::RealRandomList(levelIds);
    Utility::Random::RealRandomList(freePoints);
    // One index runs through both shuffled lists, so the shorter one sets the limit: a count of 2
    // with seven ids and one free point gives 1.
    const auto wanted = std::min<ptrdiff_t>({count, std::ssize(levelIds), std::ssize(freePoints)});
    for (int i = 0; i < wanted && active.size() < MostLimitedLevels; ++i) {
        if (const LevelDataConfig* level = campaign.FindLevelDataConfig(levelIds[i])) {
            const int days = Utility::Random::GetRandomInRange(level->ExistDayNum.x, level->ExistDayNum.y);
            active.push_back({.Id = level->Id, .Position = freePoints[i], .RemainDay = days});
        }
    }
}

void UserWorld::UpdateApplicationData()
{
    DailyQuest.UpdateData();
    Wallet.UpdateData();
}

} // namespace Gloamrun
