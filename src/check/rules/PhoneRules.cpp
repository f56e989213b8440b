/*
 * Holds the rules for what the phone shows: daily quests, achievements, picture book sets, the
 * social feed, its users and the list of apps. Each rule is a constant built from a lambda, which
 * takes a database together with the place of its root and walks the two side by side, so that a
 * broken entry is reported at its own field. Helpers that serve a single rule stand just above it.
 * The rules hand each other no results, but they lean on the same conventions: the feed lets a
 * post name user 0, and the user rule keeps that id free.
 */
#include "check/References.h"
#include "config/Lookup.h"
#include "config/levels/ChapterDatabase.h"
#include "config/phone/AchievementDatabase.h"
#include "config/phone/BlogDatabase.h"
#include "config/phone/PictorialBookDatabase.h"
#include "config/phone/QuestDatabase.h"
#include "config/phone/SmartPhoneDatabase.h"
#include "config/phone/UserDatabase.h"
#include "config/units/UnitDatabase.h"
#include "config/units/WeaponDatabase.h"

namespace Gloamrun {

namespace {

// Used twice: there must be 1 + 5 = 6 groups, and no quest of the first group may ask for more
// than 5 completed quests.
constexpr int DailyQuestCount = 5;
constexpr int HardestEasyQuest = 3;
constexpr int HardestQuest = 5;
constexpr size_t FirstFillerTopics = 10;
constexpr int FirstPosts[] = {40, 41, 42, 43, 44, 45};

// Tests what all quests share first, then what belongs to the concrete type, found by a cast. A
// quest of neither type below gets the shared tests alone.
void CheckQuest(const QuestDatabase& quests, const QuestConfigBase& quest, const Place& at)
{
    // Names are compared exactly, case included. An event that is new to the game has to be added
    // here too, or each quest that counts it is reported.
    static const std::set<std::string> countedEvents{
        "CompleteDailyQuest", "MatEarn",    "StarDustEarn",  "MoneyEarn", "ZombieSpawn",      "KillEnemy",
        "HumanDead",          "ZombieDead", "LevelComplete", "Like",      "UpgradeCharacter", "UseSkill"};

    ExpectFields(at, {"Title", "Desc", "RewardList"});
    at["Difficult"].Expect(quest.Difficult >= 1 && quest.Difficult <= HardestQuest, "must be from 1 to 5");
    // The list holds guids, not the rewards themselves, so each one has to lead to an entry of
    // QuestRewardConfigs.
    for (const auto& [guid, guidAt] : Each(quest.RewardList, at["RewardList"]))
        guidAt.Expect(quests.FindQuestRewardConfig(guid), "there is no such reward set");
    if (const auto* count = dynamic_cast<const CountQuestConfig*>(&quest))
        at["CountQuestType"].Expect(countedEvents.contains(count->CountQuestType), "the game reports no such event");
    if (const auto* key = dynamic_cast<const KeyQuestConfig*>(&quest))
        at["Key"].Expect(key->Key == "Login", "the game reports no such event");
}

// Takes the shared pointer as the list stores it, so that it can be handed straight to all_of. A
// null pointer or a quest of another type makes the cast give null, and the answer is false. A
// RequireCount of 5 passes, while 6 fails.
bool CountsTheOtherQuests(const std::shared_ptr<QuestConfigBase>& quest)
{
    const auto* count = dynamic_cast<const CountQuestConfig*>(quest.get());
    return count && count->CountQuestType == "CompleteDailyQuest" && count->RequireCount <= DailyQuestCount;
}

const ContentRule quests([](ContentCheck& check) {
    // Inside the lambda this name hides the rule of the same name.
    const auto [quests, root] = check.Database<QuestDatabase>();
    ExpectAtLeast(1 + DailyQuestCount, root["Values"]);
    // One set for groups, quests and reward sets together, so a quest may not reuse the guid of a
    // reward set either.
    UniqueValues guids;
    for (const auto& [group, at] : Each(quests.Values, root["Values"])) {
        guids.Add(group.Guid, at["Guid"]);
        for (const auto& [quest, questAt] : Each(group.QuestConfigs, at["QuestConfigs"])) {
            guids.Add(quest->Guid, questAt["Guid"]);
            CheckQuest(quests, *quest, questAt);
        }
        const auto isEasy = [](const auto& quest) { return quest->Difficult <= HardestEasyQuest; };
        // The first group is recognised by its address, which works only while Each hands out
        // references to the elements and not copies. The test for an empty group is needed because
        // all_of is true for an empty range; any_of in the other branch is false for one, so no
        // such test is needed there.
        if (&group == &quests.Values.front())
            at.Expect(!group.QuestConfigs.empty() && std::ranges::all_of(group.QuestConfigs, CountsTheOtherQuests),
                      "the first group must count up to five of CompleteDailyQuest");
        else
            at.Expect(std::ranges::any_of(group.QuestConfigs, isEasy), "needs a quest of difficulty 3 or less");
    }
    for (const auto& [rewards, at] : Each(quests.QuestRewardConfigs, root["QuestRewardConfigs"])) {
        guids.Add(rewards.Guid, at["Guid"]);
        ExpectAtLeast(1, at["GoalRewards"]);
    }
});

// Achievements and collections sit in two databases but hold entries of the same kind, so one loop
// covers both, and a guid must be unique across the two. Both calls of Each must return the same
// type, since a braced list in a loop allows just one.
const ContentRule achievements([](ContentCheck& check) {
    // What the game counts and marks in the player's record; an achievement over anything else never completes.
    static const std::set<std::string> countedDeeds{
        "KillEnemy",   "HumanDead",    "ZombieDead",     "ZombieSpawn",        "LevelComplete", "LevelGoldComplete",
        "LevelFailed", "UnlockZombie", "UnlockBuilding", "UpgradeCharacter",   "UseSkill",      "UseDrawIdeas",
        "Like",        "GetItems",     "DestroyDoor",    "CompleteDailyQuest", "HonorLevel"};
    static const std::set<std::string> setFlags{"EscapePrison", "HasMotherBase", "HasRatingApp", "ShowBindTip"};
    const auto [memorials, memorialsAt] = check.Database<AchievementDatabase>();
    const auto [collections, collectionsAt] = check.Database<CollectionDatabase>();
    UniqueValues guids;
    for (const auto& list : {Each(memorials.AchievementConfigBases, memorialsAt["AchievementConfigBases"]),
                             Each(collections.CollectionConfigBases, collectionsAt["CollectionConfigBases"])}) {
        for (const auto& [achievement, at] : list) {
            guids.Add(achievement->Guid, at["Guid"]);
            ExpectFields(at, {"Title", "Desc"});
            if (const auto* count = dynamic_cast<const CountAchievementConfig*>(achievement.get()))
                at["CountQuestType"].Expect(countedDeeds.contains(count->CountQuestType),
                                            "the game keeps no such counter");
            // A key passes by its exact name or by its beginning: "CompleteChapter3" is accepted
            // through the prefix, without an entry in setFlags.
            if (const auto* key = dynamic_cast<const KeyAchievementConfig*>(achievement.get()))
                at["Key"].Expect(setFlags.contains(key->Key) || key->Key.starts_with("CompleteChapter"),
                                 "the game sets no such flag");
            if (const auto* items = dynamic_cast<const ItemAchievementConfig*>(achievement.get())) {
                for (const auto& [id, idAt] : Each(items->ItemIds, at["ItemIds"]))
                    ExpectItem(check, id, idAt);
            }
        }
    }
});

// Collects the ids of the entries that are flagged for the book. The id comes as a pointer to
// member because the types name it differently, Id or UnitId; it must be an int that Entry itself
// declares, or the two arguments deduce different types. New ids join those already in the set,
// which lets a caller gather from several lists.
template <class Entry>
void AddBookEntries(std::set<std::string>& book, const std::vector<Entry>& entries, int Entry::*id)
{
    for (const Entry& entry : entries) {
        if (entry.AddToPictorialBook)
            book.insert(std::to_string(entry.*id));
    }
}

// Members are compared as text, the form that AddBookEntries stores: "7" finds the entry with the
// id 7, while "07" does not. Set ids need to be unique only within one call, so a weapon set and a
// level set may share an id.
template <class Set>
void CheckBookSets(const std::vector<Set>& sets, const Place& list, const std::set<std::string>& book)
{
    UniqueValues ids;
    for (const auto& [set, at] : Each(sets, list)) {
        ids.Add(set.Id, at["Id"]);
        ExpectFields(at, {"Icon", "Name", "SubItem"});
        // Starts anew for each set: a member may belong to two sets, but not twice to one.
        UniqueValues members;
        for (const auto& [member, memberAt] : Each(set.SubItem, at["SubItem"])) {
            members.Add(member, memberAt);
            memberAt.Expect(book.contains(member), fmt::format("{} is not in the book", member));
        }
    }
}

const ContentRule books([](ContentCheck& check) {
    const auto [books, root] = check.Database<PictorialBookDatabase>();
    // Kept apart because the ids of different kinds may coincide: a weapon 12 must not make a
    // level 12 count as present.
    std::set<std::string> weapons, humans, levels;
    AddBookEntries(weapons, check.Get<WeaponDatabase>().Configs, &WeaponDataConfig::Id);
    AddBookEntries(humans, check.Get<UnitDatabase>().HumanUnitDataConfigs, &UnitDataConfig::UnitId);
    // Levels are spread over the chapters, so the set has to be filled from all of them before it
    // is compared with anything.
    for (const ChapterConfig& chapter : check.Get<ChapterDatabase>().ChapterConfigs)
        AddBookEntries(levels, chapter.Levels, &LevelDataConfig::Id);
    CheckBookSets(books.WeaponValues, root["WeaponValues"], weapons);
    CheckBookSets(books.UnitValues, root["UnitValues"], humans);
    CheckBookSets(books.LevelValues, root["LevelValues"], levels);
});

// Each entry must be the one that its id finds, which also shows that it stands in the right list.
const ContentRule socialNetwork([](ContentCheck& check) {
    constexpr std::string_view NotFound = "is used twice, or in the wrong list: filler has the ids from 100000";
    const auto [feed, root] = check.Database<BlogDatabase>();
    const auto& authors = check.Get<UserDatabase>().Configs;
    for (const auto& list : {Each(feed.StoryBlogConfig.Configs, root["StoryBlogConfig"]["Configs"]),
                             Each(feed.InvalidBlogConfig.Configs, root["InvalidBlogConfig"]["Configs"])}) {
        for (const auto& [post, at] : list) {
            // Compares addresses, not values. If two posts have the id 40, the lookup returns one
            // of them and the other is reported, even if their contents are equal.
            at["Id"].Expect(feed.FindBlogConfig(post.Id) == &post, NotFound);
            // An author of 0 is let through without a lookup, since the users rule makes sure that
            // no real user has this id.
            at["UserId"].Expect(post.UserId == 0 || FindBy(authors, &UserConfig::Id, post.UserId),
                                "there is no such user");
        }
    }
    for (const auto& list : {Each(feed.StoryTrendingConfig.Configs, root["StoryTrendingConfig"]["Configs"]),
                             Each(feed.InvalidTrendingConfig.Configs, root["InvalidTrendingConfig"]["Configs"])}) {
        for (const auto& [topic, at] : list) {
            at["Id"].Expect(feed.FindTrendingConfig(topic.Id) == &topic, NotFound);
            // Links go through the same lookup as the posts above, so a topic may link to a post
            // of either list.
            for (const auto& [id, idAt] : Each(topic.LinkBlogList, at["LinkBlogList"]))
                idAt.Expect(feed.FindBlogConfig(id), "there is no such post");
        }
    }
    ExpectAtLeast(FirstFillerTopics, root["InvalidTrendingConfig"]["Configs"]);
    // Reported at the whole list, because a missing post has no place of its own.
    for (const int id : FirstPosts)
        root["StoryBlogConfig"].Expect(feed.FindBlogConfig(id), fmt::format("a new player's feed needs post {}", id));
});

const ContentRule users([](ContentCheck& check) {
    const auto [users, root] = check.Database<UserDatabase>();
    ExpectFields(root, {"UserNameConfigs", "FirstName", "SecondName", "ThirdName"});
    // Walks the raw places instead of the typed configs, so one loop serves lists of different
    // types. The set is made anew for each list, as a user and an avatar may have the same number.
    for (const char* list : {"Configs", "AvatarConfigs", "AvatarBackgroundConfigs", "UserNameConfigs"}) {
        UniqueValues ids;
        root[list].ForEachObject([&](const Place& at) { ids.Add(IdAt(at["Id"]), at["Id"]); });
    }
    // A user with this id would be mistaken for the made-up author that socialNetwork allows for
    // posts.
    root["Configs"].Expect(!FindBy(users.Configs, &UserConfig::Id, 0), "the id 0 stands for a made-up author");
    root["AvatarConfigs"].Expect(FindBy(users.AvatarConfigs, &AvatarConfig::Id, 0), "a new player needs the id 0");
    root["AvatarBackgroundConfigs"].Expect(FindBy(users.AvatarBackgroundConfigs, &AvatarConfig::Id, 0),
                                           "a new player needs the id 0");
});

// Goes through the enum, not the list, so a type without an entry is noticed as well.
const ContentRule apps([](ContentCheck& check) {
    const auto [phone, root] = check.Database<SmartPhoneDatabase>();
    for (const ApplicationType type : EnumValues<ApplicationType>()) {
        // An exact count catches both faults at once: a type that is missing counts 0 and one
        // listed twice counts 2, and neither equals 1. None must not be listed at all.
        const int wanted = type == ApplicationType::None ? 0 : 1;
        root["ApplicationConfigs"].Expect(
            std::ranges::count(phone.ApplicationConfigs, type, &ApplicationConfig::Type) == wanted,
            fmt::format("needs {} of the type {}", wanted, EnumName(type)));
    }
});

} // namespace

} // namespace Gloamrun
