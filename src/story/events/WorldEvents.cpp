// The story events that change the player's saved world. Each is done at once; whoever runs their list saves.

#include "battle/core/LevelSystem.h"
#include "config/ConfigComponent.h"
#include "config/Constant.h"
#include "config/UnitType.h"
#include "config/base/MotherBaseFreePersonChatDatabase.h"
#include "config/levels/ChapterDatabase.h"
#include "config/phone/BlogDatabase.h"
#include "config/store/ItemDatabase.h"
#include "engine/core/Lists.h"
#include "engine/data/Fields.h"
#include "framework/core/Log.h"
#include "framework/utility/Random.h"
#include "game/Game.h"
#include "meta/base/MotherBaseController.h"
#include "player/UserData.h"
#include "story/Event.h"
#include "ui/hud/Main.h"

namespace Gloamrun {

namespace {

// Base of the events that only change saved data. Invoke is final and no coroutine: Apply has run
// by the time the call returns, and the empty routine leaves nothing to wait for. A derived event
// supplies Apply alone and cannot wait inside it.
struct WorldEvent : Event {
    Routine Invoke() const final
    {
        Apply(UserData::Instance());
        return {};
    }

    virtual void Apply(UserData& player) const = 0;
};

// Holds the level id for the events below. It leaves Apply pure, so it cannot be created by
// itself.
struct LevelEvent : WorldEvent {
    int LevelId = 0;
    FIELDS(LevelId)
};

struct UnlockLevel : LevelEvent {
    // Running this twice leaves a single entry for the level.
    void Apply(UserData& player) const override { AddIfAbsent(player.UnlockLevelIds, LevelId); }
};

// Records the level as won with the result of the battle just played, unless it has a record.
struct ForceLevelComplete : LevelEvent {
    void Apply(UserData& player) const override
    {
        // When there is no battle analysis, a default one supplies the stage and time, so the
        // level can be recorded without a fight.
        const auto battle = LevelSystem::LevelAnalyzeData.value_or(LevelSystem::AnalyzeData{});
        player.CompleteLevelDetailDic.Add(LevelId, {.Stage = battle.BestStageIndex, .Time = battle.TotalTime});
    }
};

struct AdjustLevelDifficulty : LevelEvent {
    int LevelDifficulty = 0;
    // Lists the inherited LevelId ahead of the new field; plain FIELDS would name LevelDifficulty
    // alone.
    FIELDS_AFTER(LevelEvent, LevelDifficulty)

    void Apply(UserData& player) const override
    {
        // Only a level that already has a difficulty entry is changed. For any other level the
        // event does nothing and adds no entry.
        if (int* difficulty = player.LevelDifficultyDic.Find(LevelId))
            *difficulty = LevelDifficulty;
    }
};

struct AddLevelSceneKey : WorldEvent {
    std::string Key;
    FIELDS(Key)

    void Apply(UserData& player) const override { player.AddLevelSceneKey(Key); }
};

struct RemoveLevelSceneKey : WorldEvent {
    std::string Key;
    FIELDS(Key)

    void Apply(UserData& player) const override { player.RemoveLevelSceneKey(Key); }
};

struct MainStoryEvent : WorldEvent {
    std::string MainStoryId;
    // IsKnown looks the id up in the chapter config, so the derived events can ignore an id that
    // the config does not have before they touch the save or the HUD.
    FIELDS(MainStoryId)

    bool IsKnown() const { return Game::Config->Get<ChapterDatabase>()->FindMainStory(MainStoryId) != nullptr; }
};

struct UnlockMainStory : MainStoryEvent {
    void Apply(UserData& player) const override
    {
        if (!IsKnown())
            return;
        // The save changes first, so that the HUD refresh that follows finds the story unlocked.
        player.UnlockMainStory(MainStoryId);
        Game::MainHUD()->RefreshChapterStory();
    }
};

// A story that was never unlocked stays incomplete.
struct CompleteMainStory : MainStoryEvent {
    void Apply(UserData& player) const override
    {
        MainStoryDetail* story = player.GetMainStoryDetail(MainStoryId);
        // Both checks are needed: the first guards the pointer written below, the second turns
        // away a saved story that the config does not know.
        if (!story || !IsKnown())
            return;
        story->IsComplete = true;
        Game::MainHUD()->RefreshChapterStory();
    }
};

struct EnableArea : WorldEvent {
    Gloamrun::MotherBaseAreaSwitchType MotherBaseAreaSwitchType{};
    FIELDS(MotherBaseAreaSwitchType)

    void Apply(UserData& player) const override
    {
        player.EnableArea(MotherBaseAreaSwitchType);
        // The base may not be present when the story runs. The area is enabled in the save either
        // way, and only a base that exists has to be refreshed.
        if (MotherBaseController* base = MotherBaseController::Current())
            base->RefreshMotherBase();
    }
};

struct UnlockBlackMarketItem : WorldEvent {
    int Id = 0;
    FIELDS(Id)

    void Apply(UserData& player) const override
    {
        // An id without an item config is skipped silently, so the market is given configured
        // items only.
        if (const ItemConfig* item = Game::Config->Get<ItemDatabase>()->FindItemConfig(Id))
            player.UserWorld.BlackMarket.AddBlackMarketItem(*item);
    }
};

struct UnLockSoulFragment : WorldEvent {
    DrawIdeaPerson person{};
    FIELDS(person)

    void Apply(UserData& player) const override { player.AddSoulFragments(person, 0); }
};

struct SetLighthouseOrganizationActive : WorldEvent {
    bool Active = false;
    FIELDS(Active)

    void Apply(UserData& player) const override { player.UserWorld.LighthouseOrganization.Active = Active; }
};

// The resident appears when the base is next entered.
struct UnlockMotherBaseFreePerson : WorldEvent {
    int UnitId = 0;
    Gloamrun::ChatPersonStyle ChatPersonStyle{};
    float ChatProbability = 0;
    Vec3 Position{};
    FIELDS(UnitId, ChatPersonStyle, ChatProbability, Position)

    void Apply(UserData& player) const override
    {
        // The values follow the member order of MotherBaseFreePersonData, not the order of this
        // event's fields: position and probability come before the style.
        MotherBaseFreePersonData resident{UnitId, Position, ChatProbability, ChatPersonStyle};
        // The resident gets the Guid of each chat listed for its style. The list has to be
        // complete before the Add below stores the resident under its unit id.
        for (const auto& chat :
             Game::Config->Get<MotherBaseFreePersonChatDatabase>()->PersonChatLibrary.GetOr(ChatPersonStyle))
            resident.Guids.push_back(chat.Guid);
        player.MotherBaseFreePersonChatDic.Add(UnitId, resident);
    }
};

struct HeroEvent : WorldEvent {
    int BossId = 0;
    FIELDS(BossId)
};

struct RefreshTessikComicsHeroDeadStateEvent : HeroEvent {
    void Apply(UserData& player) const override
    {
        auto& heroes = player.UserWorld.TessikComics.HeroStateDic;
        // At needs an entry to exist, so one is added first, already unlocked. The death is then
        // set through At, which reaches the entry whether or not it was there before.
        heroes.Add(BossId, {.IsUnLock = true});
        heroes.At(BossId).IsDead = true;
    }
};

struct RefreshTessikComicsHeroUnLockStateEvent : HeroEvent {
    // Writes the one flag and leaves IsDead as it is, so unlocking does not revive a dead hero.
    void Apply(UserData& player) const override { player.UserWorld.TessikComics.HeroStateDic[BossId].IsUnLock = true; }
};

// Replaces the whole selected team. The list is brought to exactly SlotCount entries: two ids fill
// the first two slots and the rest become EmptySlot, while ids beyond the last slot would be cut
// off. The team is stored before the HUD is refreshed, because the refresh is given the stored
// team.
void SetTeam(UserData& player, std::vector<int> unitIds)
{
    unitIds.resize(Team::SlotCount, Team::EmptySlot);
    player.GetSelectTeam().UnitIds = std::move(unitIds);
    Game::MainHUD()->RefreshTeam(player.GetSelectTeam());
}

// Lends the player a strong horde for the break-out from the prison.
struct FirstChapterConfig : WorldEvent {
    static constexpr int BorrowedKind = 10007;

    void Apply(UserData& player) const override
    {
        // It runs again on every retry, and its bonuses must not pile up.
        player.Update();
        player.ModifyStatValue(StatType::ZombieBasicAttributesTimes, 0.5f);
        player.ModifyStatValue(StatType::AdditionalSummon, 1);
        player.ModifyStatValue(StatType::ProbabilityOfInfection, 0.65f);
        // The limit is set before the energy is added, so the 10 are counted against 100 and not
        // against an earlier limit. At 5 a second they equal two seconds of income.
        player.SetCurrencyMaxValue(CurrencyType::Energy, 100);
        player.EnergyIncreasePerSecond = 5;
        player.AddCurrency(CurrencyType::Energy, 10);
        Game::MainHUD()->SetStoreBtnUseState(false);
        // The borrowed kind is only placed in the team. Nothing here unlocks it, so
        // FirstChapterConfigReset takes it back just by setting another team.
        SetTeam(player, {BorrowedKind, Constant::DefaultZombieUnitId});
    }
};

// Counterpart of FirstChapterConfig: it calls Update without adding the bonuses again, gives the
// store button back and leaves the default kind alone in the team. The selection from before the
// loan is not restored.
struct FirstChapterConfigReset : WorldEvent {
    void Apply(UserData& player) const override
    {
        player.Update();
        Game::MainHUD()->SetStoreBtnUseState(true);
        SetTeam(player, {Constant::DefaultZombieUnitId});
    }
};

struct AddStoryBlog : WorldEvent {
    int Blog = 0;
    FIELDS(Blog)

    void Apply(UserData& player) const override
    {
        // The notification count rises only along with a post that was really added; an unknown id
        // changes neither.
        if (const BlogConfig* post = Game::Config->Get<BlogDatabase>()->FindBlogConfig(Blog)) {
            player.UserWorld.SocialNetwork.AddBlog(post->Convert());
            ++player.UserWorld.SocialNetwork.Notification;
        }
    }
};

// The id tells a filler post from one of the story.
struct AddInvalidBlog : AddStoryBlog {};

struct AddInvalidTrendingEvent : WorldEvent {
    int Trending = 0;
    FIELDS(Trending)

    virtual float Heat(float configured) const { return configured; }

    void Apply(UserData& player) const override
    {
        if (const TrendingConfig* config = Game::Config->Get<BlogDatabase>()->FindTrendingConfig(Trending)) {
            Gloamrun::Trending topic = config->Convert();
            // Heat is virtual, so a derived event can replace the configured value while the
            // lookup and the adding stay here. It must be settled before the topic is handed over.
            topic.Heat = Heat(topic.Heat);
            player.UserWorld.SocialNetwork.AddTrending(topic, true);
        }
    }
};

// Hot enough to lead the list.
struct AddStoryTrendingEvent : AddInvalidTrendingEvent {
    // The configured heat is ignored; the value is drawn anew on each run from the range 700 to
    // 1000.
    float Heat(float) const override { return static_cast<float>(Utility::Random::GetRandom(700, 1000)); }
};

// Leaves the player's data alone and is a WorldEvent only to run at once within a list.
struct DebugLog : WorldEvent {
    std::string Content;
    FIELDS(Content)

    void Apply(UserData&) const override { Log::Debug(Content); }
};

// A new event has to be added here as well. WorldEvent, LevelEvent, MainStoryEvent and HeroEvent
// are left out because they are abstract.
REGISTER_TYPES(UnlockLevel, ForceLevelComplete, AdjustLevelDifficulty, AddLevelSceneKey, RemoveLevelSceneKey,
               UnlockMainStory, CompleteMainStory, EnableArea, UnlockBlackMarketItem, UnLockSoulFragment,
               SetLighthouseOrganizationActive, UnlockMotherBaseFreePerson, RefreshTessikComicsHeroDeadStateEvent,
               RefreshTessikComicsHeroUnLockStateEvent, FirstChapterConfig, FirstChapterConfigReset, AddStoryBlog,
               AddInvalidBlog, AddStoryTrendingEvent, AddInvalidTrendingEvent, DebugLog);

} // namespace
} // namespace Gloamrun
