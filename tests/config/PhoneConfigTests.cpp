/*
 * Tests the databases behind the phone: posts, topics, users, quests, collections and chats. Part
 * of it covers lookups and the conversion of a configured post into one that can be shown. The
 * rest covers the helpers used while the data is written, which number new entries, hand out GUIDs
 * and tidy texts. Most tests fill a database by hand, so they need no content files.
 */
#include "config/base/MotherBaseFreePersonChatDatabase.h"
#include "config/phone/BlogDatabase.h"
#include "config/phone/PictorialBookDatabase.h"
#include "config/phone/QuestDatabase.h"
#include "config/phone/UserDatabase.h"
#include "player/phone/SocialNetwork.h"
#include "support/LoggedErrors.h"

namespace Gloamrun {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The id alone decides which list is searched, with 100000 as the first filler id. Each list also
// holds an entry with an id from the other range, which must be ignored. The lookups return
// pointers to the stored entries.
TEST(BlogDatabase, StoryAndFillerIdsAreLookedUpInTheirOwnLists)
{
    BlogDatabase blogs;
    blogs.StoryBlogConfig.Configs = {{.Id = 99999}, {.Id = 100000, .Tag = "misfiled"}};
    blogs.InvalidBlogConfig.Configs = {{.Id = 99999, .Tag = "misfiled"}, {.Id = 100000}};
    blogs.StoryTrendingConfig.Configs = {{.Id = 5}};

    EXPECT_EQ(blogs.FindBlogConfig(99999), &blogs.StoryBlogConfig.Configs[0]);
    EXPECT_EQ(blogs.FindBlogConfig(100000), &blogs.InvalidBlogConfig.Configs[1]);
    EXPECT_EQ(blogs.FindTrendingConfig(5), &blogs.StoryTrendingConfig.Configs[0]);
    EXPECT_EQ(blogs.FindTrendingConfig(100005), nullptr);
}

// The tag and its slash count too: 4 + 31 = 35 characters stay whole, while 4 + 32 = 36 are cut to
// 30, leaving 26 of the content. The Chinese text has 32 characters and is cut at the same place,
// so characters are counted and not UTF-8 bytes.
TEST(BlogConfig, LabelsOf36CharactersOrMoreAreCutTo30)
{
    const struct {
        std::string Content;
        std::string Label;
    } cases[] = {
        {std::string(31, 'a'), "tag/" + std::string(31, 'a')},
        {std::string(32, 'a'), "tag/" + std::string(26, 'a')},
        {"一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一二",
         "tag/一二三四五六七八九十一二三四五六七八九十一二三四五六"},
    };
    for (const auto& [content, label] : cases)
        EXPECT_EQ((BlogConfig{.Tag = "tag", .Content = content}.ValueDropLabel()), label) << content;
}

TEST(BlogConfig, AFixedAuthorKeepsItsIdAndATopicsHeatStaysInItsRange)
{
    const BlogConfig post{.Id = 3, .UserId = 7, .CommentCount = 1, .RepostCount = 2, .LikeCount = 4};
    // The post is converted twice to show that its given author and counts come out the same each
    // time.
    for (int i = 0; i < 2; ++i) {
        const Blog blog = post.Convert();
        EXPECT_EQ(blog.SocialNetworkUser.Id, 7);
        EXPECT_EQ(blog.LikeCount, 4);
        EXPECT_EQ(blog.RepostCount, 2);
    }
    // A range with equal ends leaves 5 as the one possible heat, so the result can be compared
    // exactly.
    const TrendingConfig topic{.Id = 9, .ArticleCount = 12, .HeatRange = {5, 5}};
    EXPECT_EQ(topic.Convert().Heat, 5);
    EXPECT_EQ(topic.Convert().ArticleCount, 12);
}

TEST(PhoneAuthoring, NewEntriesFollowTheHighestIdAndTextsLoseCarriageReturns)
{
    BlogListConfig posts{.StartIndex = 100000};
    EXPECT_EQ(posts.BlogConfigCustomAddFunction().Id, 100000);
    posts.Configs.push_back({.Id = 100040, .Content = "one\r\ntwo\r"});
    posts.Configs.push_back({.Id = 100007});
    // The highest id counts, not the last: 100040 leads to 100041 although 100007 comes after it.
    // The start index is used just for an empty list.
    EXPECT_EQ(posts.BlogConfigCustomAddFunction().Id, 100041);
    posts.ClearCC();
    // The first add call put its own entry at index 0, so the text to be cleaned is at index 1.
    // The line feed stays, and the carriage return at the end goes too.
    EXPECT_EQ(posts.Configs[1].Content, "one\ntwo");

    UserDatabase users;
    EXPECT_EQ(users.AvatarConfigCustomAdd().Id, 0);
    EXPECT_EQ(users.AvatarConfigCustomAdd().Id, 1);
    // Users are numbered apart from avatars, so the first user is 0 again.
    EXPECT_EQ(users.UserConfigCustomAdd().Id, 0);
}

TEST(PhoneAuthoring, ListsOfChoicesAreEmptyInTheGame)
{
    Testing::LoggedErrors errors;
    EXPECT_THAT(BlogConfig::GetTagList(), IsEmpty());
    // The message says that this function cannot be called outside the editor. The call logs it
    // and returns an empty list rather than throwing.
    EXPECT_THAT(errors.Take(), ElementsAre("非编辑器状态下不能调用此函数"));
}

TEST(PhoneAuthoring, OnlyTheLastEntryGetsAFreshGuidWhenItsIsEmptyOrTaken)
{
    QuestDatabase quests;
    // The second entry repeats the first but keeps its GUID, as just the last one is looked at. A
    // second call must leave the new GUID alone, since it is now neither empty nor taken.
    quests.QuestRewardConfigs = {{.Guid = "a"}, {.Guid = "a"}, {.Guid = "a"}};
    quests.OnQuestRewardConfigsValueChanged();
    EXPECT_EQ(quests.QuestRewardConfigs[1].Guid, "a");
    const std::string fresh = quests.QuestRewardConfigs[2].Guid;
    // A GUID written with its hyphens has 36 characters.
    EXPECT_EQ(fresh.size(), 36u);
    quests.OnQuestRewardConfigsValueChanged();
    EXPECT_EQ(quests.QuestRewardConfigs[2].Guid, fresh);

    QuestGroupConfig group{.QuestConfigs = {std::make_shared<KeyQuestConfig>(), std::make_shared<KeyQuestConfig>()}};
    group.QuestConfigs[0]->Guid = "kept";
    group.OnQuestConfigsChanged();
    EXPECT_EQ(group.QuestConfigs[0]->Guid, "kept");
    EXPECT_EQ(group.QuestConfigs[1]->Guid.size(), 36u);

    PictorialBookDatabase books;
    books.LevelValues.resize(1);
    books.OnLevelValuesChanged();
    EXPECT_EQ(books.LevelValues[0].Id.size(), 36u);
    EXPECT_EQ((LevelPictorialBookCollectionConfig{{.Name = "n", .Desc = "d"}}.GetLabel()), "n d");
}

TEST(MotherBaseFreePersonChatDatabase, TheFirstStyleInMapOrderWins)
{
    MotherBaseFreePersonChatDatabase chats;
    // Both styles hold a chat with the GUID "same", in Witch as the second entry. The expected
    // pointer leads to the Chat inside that entry, not to a copy.
    chats.PersonChatLibrary.Add(ChatPersonStyle::Witch, {{.Guid = "other"}, {.Guid = "same"}});
    chats.PersonChatLibrary.Add(ChatPersonStyle::Human, {{.Guid = "same"}});

    EXPECT_EQ(chats.FindGameObject("same"), &chats.PersonChatLibrary.At(ChatPersonStyle::Witch)[1].Chat);
    EXPECT_EQ(chats.FindGameObject("none"), nullptr);
}

} // namespace
} // namespace Gloamrun
