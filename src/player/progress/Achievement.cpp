/*
 * Fills the player's records from the configuration at login and moves each one from open to
 * complete when its condition is met. Achievements listen to the player's data and check
 * themselves again on a change, while book entries are completed by a call to
 * `CompletePictorialBook`, which then looks for sets that are now full. Both ways give the record
 * a date, a place among the recent ones and an event; achievements also bring honour. The counting
 * methods only read the maps and rely on `OnLoaded` having refused null records.
 */
#include "player/progress/Achievement.h"

#include "config/ConfigComponent.h"
#include "config/levels/ChapterDatabase.h"
#include "config/phone/AchievementDatabase.h"
#include "config/phone/PictorialBookDatabase.h"
#include "config/units/UnitDatabase.h"
#include "config/units/WeaponDatabase.h"
#include "engine/core/Lists.h"
#include "game/Game.h"
#include "online/ServerComponent.h"
#include "player/PlayerEvents.h"
#include "player/UserData.h"
#include "player/progress/AchievementBase.h"
#include "player/progress/PictorialBook.h"

namespace Gloamrun {

namespace {

// Bronze, silver and gold.
constexpr std::array HonorByTrophy{3, 5, 10};

// Dereferences each record, so the map must hold no null.
template <class Map, class Test>
int CountIf(const Map& records, Test test)
{
    return static_cast<int>(std::ranges::count_if(records, [&](const auto& entry) { return test(*entry.second); }));
}

// A claimed record is done too. Taking the enum from the record lets one test serve achievements,
// entries and sets, whose status types differ.
constexpr auto IsDone = [](const auto& record) { return record.Status != decltype(record.Status)::NotComplete; };
constexpr auto IsUnclaimed = [](const auto& record) { return record.Status == decltype(record.Status)::Complete; };

// `idField` is passed in because the configurations name their id differently. The id is written
// only to an entry just added; a stored one keeps its state, and stays even if its configuration
// no longer asks for the book.
template <class Entry, class Config>
void AddEntries(Achievement::BookEntries& entries, const std::vector<Config>& configs, int Config::*idField)
{
    for (const Config& config : configs) {
        if (config.AddToPictorialBook && entries.Add(config.*idField, std::make_shared<Entry>()))
            entries.At(config.*idField)->Id = config.*idField;
    }
}

// A set that has gained members is open again, and will pay again.
template <class Config>
void UpdateSets(Achievement::BookSets& sets, const std::vector<Config>& configs)
{
    for (const Config& config : configs) {
        sets.Add(config.Id, config.Convert());
        PictorialBookBaseCollection& set = *sets.At(config.Id);
        // Refreshed before `AreAllFound` is asked, so that a set saved with an older list is
        // judged by the current members. This step only reopens sets; completing them is left to
        // `CheckForPictorialBookCollection`.
        set.SubItem = config.SubItem;
        if (!set.AreAllFound())
            set.Status = PictorialBookItemStatus::NotComplete;
    }
}

} // namespace

void Achievement::OnLoaded()
{
    const auto hasNull = [](const auto&... maps) {
        return (std::ranges::any_of(maps, [](const auto& entry) { return !entry.second; }) || ...);
    };
    // Later code dereferences these records without a test, so a single null fails the load.
    if (Contains(RecentlyMemorials, nullptr) ||
        hasNull(MemorialDayDic, CollectionBaseDic, WeaponPictorialBookDic, UnitPictorialBookDic, LevelPictorialBookDic,
                WeaponPictorialBookCollections, UnitPictorialBookCollections, LevelPictorialBookCollections))
        throw DataError("a record is missing");
}

void Achievement::GenerateData()
{
    // Ends the listeners of an earlier call. Without this, a second login would leave two of them
    // on an achievement that is still open.
    m_Watch.RenewLifetime();
    GenerateAchievements(MemorialDayDic, AchievementType::MemorialDay,
                         Game::Config->Get<AchievementDatabase>()->AchievementConfigBases);
    GenerateAchievements(CollectionBaseDic, AchievementType::Collection,
                         Game::Config->Get<CollectionDatabase>()->CollectionConfigBases);
    GenerateBooks();
}

void Achievement::GenerateAchievements(Achievements& achievements, AchievementType type,
                                       const std::vector<std::shared_ptr<AchievementConfigBase>>& configs)
{
    for (const auto& config : configs) {
        achievements.Add(config->Guid, config->Convert(type));
        const std::shared_ptr<AchievementBase>& achievement = achievements.At(config->Guid);
        // Catches a condition that was met while nothing listened, such as that of a newly added
        // achievement whose count is already high enough.
        if (achievement->Check())
            CompleteAchievement(achievement);
        if (achievement->Status != AchievementStatus::NotComplete)
            continue;
        // Once complete it stays so until the next login, whatever happens to its counter or its items.
        const auto checkWhileOpen = [this, &achievement] {
            if (achievement->Status == AchievementStatus::NotComplete && achievement->Check())
                CompleteAchievement(achievement);
        };
        achievement->SetValueCallback({m_Watch, checkWhileOpen});
    }
}

void Achievement::GenerateBooks()
{
    const ConfigComponent& config = *Game::Config;
    AddEntries<WeaponPictorialBookItem>(WeaponPictorialBookDic, config.Get<WeaponDatabase>()->Configs,
                                        &WeaponDataConfig::Id);
    AddEntries<UnitPictorialBookItem>(UnitPictorialBookDic, config.Get<UnitDatabase>()->HumanUnitDataConfigs,
                                      &UnitDataConfig::UnitId);
    for (const ChapterConfig& chapter : config.Get<ChapterDatabase>()->ChapterConfigs)
        AddEntries<LevelPictorialBookItem>(LevelPictorialBookDic, chapter.Levels, &LevelDataConfig::Id);

    const PictorialBookDatabase& books = *config.Get<PictorialBookDatabase>();
    UpdateSets(WeaponPictorialBookCollections, books.WeaponValues);
    UpdateSets(UnitPictorialBookCollections, books.UnitValues);
    UpdateSets(LevelPictorialBookCollections, books.LevelValues);
}

// `Check` has already set the status. Call this only when it returned true, or the honour is paid
// again.
void Achievement::CompleteAchievement(const std::shared_ptr<AchievementBase>& achievement)
{
    achievement->CompleteDateTime = Game::Server->UnTrustNow();
    PlayerEvents::AchievementCompleted(achievement);
    AddToRecently(achievement);
    // The trophy is the index, so index 2 adds 10; `at` throws for a value outside 0 to 2.
    UserData::Instance().AnalyzeData.AddHonor(HonorByTrophy.at(static_cast<size_t>(achievement->TrophyType)));
}

void Achievement::AddToRecently(std::shared_ptr<IMemorial> memorial)
{
    RecentlyMemorials.insert(RecentlyMemorials.begin(), std::move(memorial));
    // Adding C to [B, A] leaves [C, B]. Taking the smaller size keeps `resize` from padding a
    // shorter list with nulls, which `OnLoaded` would refuse.
    RecentlyMemorials.resize(std::min(RecentlyMemorials.size(), MostRecent));
}

const Achievement::BookEntries& Achievement::Entries(PictorialBookType type) const
{
    // The value of `type` is the index, so the order here must follow the enum, as it must in
    // `Sets`.
    return *std::array{&WeaponPictorialBookDic, &UnitPictorialBookDic, &LevelPictorialBookDic}.at(
        static_cast<size_t>(type));
}

const Achievement::BookSets& Achievement::Sets(PictorialBookType type) const
{
    const std::array books{&WeaponPictorialBookCollections, &UnitPictorialBookCollections,
                           &LevelPictorialBookCollections};
    return *books.at(static_cast<size_t>(type));
}

bool Achievement::CompletePictorialBook(PictorialBookType type, int id)
{
    // The map is const but the records it points to are not, so the changes below reach the stored
    // entry.
    const std::shared_ptr<PictorialBookBasicItem> entry = Entries(type).GetOr(id);
    if (!entry || IsDone(*entry))
        return false;
    entry->Status = PictorialBookItemStatus::Complete;
    entry->IsNew = true;
    entry->CompleteDateTime = Game::Server->UnTrustNow();
    AddToRecently(entry);
    // Must follow the status change, since a set counts the entries already found. Completed sets
    // thus land in front of the entry and are announced before it: one set leaves [set, entry]
    // among the recent records, and two push the entry out.
    CheckForPictorialBookCollection(type);
    PlayerEvents::BookEntryFound(type, entry);
    return true;
}

bool Achievement::HasCompletePictorialBook(PictorialBookType type, int id) const
{
    const std::shared_ptr<PictorialBookBasicItem> entry = Entries(type).GetOr(id);
    return entry && IsDone(*entry);
}

void Achievement::CheckForPictorialBookCollection(PictorialBookType type)
{
    for (const auto& [id, set] : Sets(type)) {
        // Skipping sets that are done keeps them from being dated and announced again with each
        // further entry.
        if (IsDone(*set) || !set->AreAllFound())
            continue;
        set->Status = PictorialBookItemStatus::Complete;
        set->CompleteDateTime = Game::Server->UnTrustNow();
        AddToRecently(set);
        PlayerEvents::BookSetCompleted(type, set);
    }
}

int Achievement::GetPictorialBookCount() const
{
    // Sets count like entries: a book of 20 entries and 3 sets adds 23.
    size_t count = 0;
    for (const PictorialBookType type : EnumValues<PictorialBookType>())
        count += Entries(type).size() + Sets(type).size();
    return static_cast<int>(count);
}

int Achievement::GetAchievementCompleteCount() const
{
    return CountIf(MemorialDayDic, IsDone);
}

int Achievement::GetCollectionCompleteCount() const
{
    return CountIf(CollectionBaseDic, IsDone);
}

int Achievement::GetPictorialBookCompleteCount() const
{
    int count = 0;
    for (const PictorialBookType type : EnumValues<PictorialBookType>())
        count += CountIf(Entries(type), IsDone) + CountIf(Sets(type), IsDone);
    return count;
}

int Achievement::GetCompleteCount() const
{
    // Covers the same groups as `GetTotalCount`, so the two can be shown against each other.
    return GetAchievementCompleteCount() + GetCollectionCompleteCount() + GetPictorialBookCompleteCount();
}

int Achievement::GetAchievementNotificationCount() const
{
    return CountIf(MemorialDayDic, IsUnclaimed);
}

int Achievement::GetCollectionNotificationCount() const
{
    return CountIf(CollectionBaseDic, IsUnclaimed);
}

int Achievement::GetPictorialBookNotificationCount(PictorialBookType type) const
{
    // An entry counts while it is new, whatever its status. A set that is both new and unclaimed
    // counts once.
    return CountIf(Entries(type), [](const auto& entry) { return entry.IsNew; }) +
           CountIf(Sets(type), [](const auto& set) { return set.IsNew || IsUnclaimed(set); });
}

int Achievement::GetPictorialBookNotificationCount() const
{
    int count = 0;
    for (const PictorialBookType type : EnumValues<PictorialBookType>())
        count += GetPictorialBookNotificationCount(type);
    return count;
}

int Achievement::NotificationCount() const
{
    return GetAchievementNotificationCount() + GetCollectionNotificationCount() + GetPictorialBookNotificationCount();
}

} // namespace Gloamrun
