#pragma once

#include "engine/core/Handle.h"
#include "engine/core/OrderedMap.h"
#include "engine/data/Record.h"
#include "player/IApplicationData.h"

#include <memory>

namespace Gloamrun {

struct AchievementBase;
struct AchievementConfigBase;
struct IMemorial;
struct PictorialBookBaseCollection;
struct PictorialBookBasicItem;
enum class AchievementType : int;
enum class PictorialBookType : int;

// All that the player has accomplished in the long run: the achievements, and the three collection books.
struct Achievement final : IApplicationData {
    using Achievements = OrderedMap<std::string, std::shared_ptr<AchievementBase>>;
    using BookEntries = OrderedMap<int, std::shared_ptr<PictorialBookBasicItem>>;
    using BookSets = OrderedMap<std::string, std::shared_ptr<PictorialBookBaseCollection>>;

    static constexpr size_t MostRecent = 2;

    // Newest first; they are the same records as those in the maps.
    std::vector<std::shared_ptr<IMemorial>> RecentlyMemorials;
    Achievements MemorialDayDic;
    Achievements CollectionBaseDic;
    BookEntries WeaponPictorialBookDic;
    BookEntries UnitPictorialBookDic;
    BookEntries LevelPictorialBookDic;
    BookSets WeaponPictorialBookCollections;
    BookSets UnitPictorialBookCollections;
    BookSets LevelPictorialBookCollections;
    KeptFields Kept;
    FIELDS(MemorialDayDic, CollectionBaseDic, WeaponPictorialBookDic, UnitPictorialBookDic, LevelPictorialBookDic,
           WeaponPictorialBookCollections, UnitPictorialBookCollections, LevelPictorialBookCollections,
           RecentlyMemorials, Kept)

    void OnLoaded();

    // At login: adds what the configuration has gained, and starts watching what is not complete.
    void GenerateData();
    // What follows an achievement's completion: date, tip and honour.
    void CompleteAchievement(const std::shared_ptr<AchievementBase>& achievement);
    void AddToRecently(std::shared_ptr<IMemorial> memorial);

    // Marks an entry as found; false if it was, or is not in the book.
    bool CompletePictorialBook(PictorialBookType type, int id);
    bool HasCompletePictorialBook(PictorialBookType type, int id) const;
    const BookEntries& Entries(PictorialBookType type) const;
    const BookSets& Sets(PictorialBookType type) const;

    // How many there are.
    int GetAchievementCount() const { return static_cast<int>(MemorialDayDic.size()); }
    int GetCollectionCount() const { return static_cast<int>(CollectionBaseDic.size()); }
    int GetPictorialBookCount() const;
    int GetTotalCount() const { return GetAchievementCount() + GetCollectionCount() + GetPictorialBookCount(); }

    // How many are complete or claimed.
    int GetAchievementCompleteCount() const;
    int GetCollectionCompleteCount() const;
    int GetPictorialBookCompleteCount() const;
    int GetCompleteCount() const;

    // How many wait to be claimed or looked at.
    int GetAchievementNotificationCount() const;
    int GetCollectionNotificationCount() const;
    int GetPictorialBookNotificationCount(PictorialBookType type) const;
    int GetPictorialBookNotificationCount() const;
    int NotificationCount() const override;

private:
    void GenerateAchievements(Achievements& achievements, AchievementType type,
                              const std::vector<std::shared_ptr<AchievementConfigBase>>& configs);
    void GenerateBooks();
    void CheckForPictorialBookCollection(PictorialBookType type);

    // Owns the listeners of one login.
    Tracked m_Watch;
};

} // namespace Gloamrun
