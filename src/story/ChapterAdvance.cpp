/*
 * Moves the player past a finished chapter: its last main story decides, then the index goes up
 * and the old chapter's events run, with a save asked for at their end.
 */
#include "story/ChapterAdvance.h"

#include "config/ConfigComponent.h"
#include "config/levels/ChapterDatabase.h"
#include "game/Game.h"
#include "player/PlayerEvents.h"
#include "player/UserData.h"
#include "story/LevelEvents.h"

namespace Gloamrun {

namespace {

bool IsComplete(const ChapterStory& chapter, UserData& player)
{
    // Also keeps back() off an empty list.
    if (chapter.MainStories.empty())
        return true;
    const MainStoryDetail* finale = player.GetMainStoryDetail(chapter.MainStories.back().Id);
    return finale && finale->IsComplete;
}

} // namespace

bool AdvanceChapterIfComplete()
{
    UserData& player = UserData::Instance();
    const auto& chapters = Game::Config->Get<ChapterDatabase>()->ChapterStories;
    const int index = player.CurrentChapterIndex;
    // With three chapters, index 2 stops here.
    if (index < 0 || index >= std::ssize(chapters) - 1 || !IsComplete(chapters[index], player))
        return false;

    // index keeps the old value: leaving chapter 0 reports CompleteChapter1 but runs the events of
    // chapters[0].
    ++player.CurrentChapterIndex;
    player.AnalyzeData.EventKey(fmt::format("CompleteChapter{}", player.CurrentChapterIndex), true);
    // The closing events run only once, so saving before their end could lose what they unlock.
    const Callback<> save{Forever, [] { PlayerEvents::SaveWanted(); }};
    RunEvents(chapters[index].OnMainStoriesComplete, save);
    return true;
}

} // namespace Gloamrun
