/*
 * Turns configured posts and trending topics into the social network's own records, and supplies
 * the choices and labels for editing them. Story and filler entries lie in separate lists, and an
 * id's side of `FirstFillerId` decides which list is searched. The choice lists load their
 * database on demand and come out empty without it, whereas `BlogConfig::Convert` uses the running
 * game's config.
 */
#include "config/phone/BlogDatabase.h"

#include "config/AuthoringAids.h"
#include "config/ConfigComponent.h"
#include "config/ConfigDatabase.h"
#include "config/Lookup.h"
#include "config/phone/UserDatabase.h"
#include "engine/core/Utf8.h"
#include "framework/localization/Localize.h"
#include "framework/utility/Extension.h"
#include "game/Game.h"
#include "player/phone/SocialNetwork.h"

namespace Gloamrun {

namespace {

// Long labels are cut so that a list of choices stays readable.
constexpr size_t LongLabel = 36;
// Shorter than the limit, so a label of 35 characters stays whole while one of 36 drops to 30.
constexpr size_t CutLabel = 30;

std::vector<std::string> Tags()
{
    const BlogDatabase* blogs = ConfigDatabase::Load<BlogDatabase>();
    return blogs ? blogs->Tags : std::vector<std::string>{};
}

} // namespace

Blog BlogConfig::Convert() const
{
    SocialNetworkUser author{.Id = UserId};
    // User 0 stands for no fixed author. Avatar and name are drawn anew on each call, so
    // converting the same post twice can give two different authors.
    if (UserId == 0) {
        author.AvatarData.Random();
        author.NameId = Extension::GetRandom(Game::Config->Get<UserDatabase>()->UserNameConfigs).Id;
    }
    return {.Id = Id,
            .SocialNetworkUser = author,
            .CommentCount = CommentCount,
            .RepostCount = RepostCount,
            .LikeCount = LikeCount};
}

Trending TrendingConfig::Convert() const
{
    // The heat is drawn from its range on each conversion, so it has to be kept if it is to stay
    // the same.
    return {.Id = Id, .Heat = Extension::Random(HeatRange), .ArticleCount = ArticleCount};
}

std::string TrendingConfig::StandardContent() const
{
    // The sign is added after localizing, so `Content` must be stored without it.
    return "#" + Localize(Content);
}

std::string TrendingConfig::ValueDropLabel() const
{
    return Tag + "/" + StandardContent();
}

std::string BlogConfig::ValueDropLabel() const
{
    const std::string label = Tag + "/" + Content;
    // Measured and cut through `Utf8`, since cutting by bytes could split a character.
    return Utf8::Length(label) >= LongLabel ? Utf8::Left(label, CutLabel) : label;
}

std::vector<std::string> BlogConfig::GetTagList()
{
    return Tags();
}

std::vector<std::string> TrendingConfig::GetTagList()
{
    return Tags();
}

std::vector<std::pair<std::string, int>> BlogConfig::GetUserList()
{
    std::vector<std::pair<std::string, int>> users;
    if (const UserDatabase* database = ConfigDatabase::Load<UserDatabase>()) {
        for (const UserConfig& user : database->Configs)
            users.emplace_back(user.UserName, user.Id);
    }
    return users;
}

std::vector<std::pair<std::string, int>> TrendingConfig::GetBlogList() const
{
    std::vector<std::pair<std::string, int>> posts;
    if (const BlogDatabase* blogs = ConfigDatabase::Load<BlogDatabase>()) {
        // A story topic offers story posts and a filler topic filler posts, by the same boundary
        // that the lookups below use.
        const BlogListConfig& list =
            Id < BlogDatabase::FirstFillerId ? blogs->StoryBlogConfig : blogs->InvalidBlogConfig;
        for (const BlogConfig& post : list.Configs)
            posts.emplace_back(post.ValueDropLabel(), post.Id);
    }
    return posts;
}

BlogConfig& BlogListConfig::BlogConfigCustomAddFunction()
{
    // New ids count from the list's `StartIndex`, which must lie on the list's own side of
    // `FirstFillerId`, or the lookups search the other list.
    return AddWithNextId(Configs, StartIndex);
}

// Strips carriage returns and keeps the line feeds, so Windows line ends become plain ones.
void BlogListConfig::ClearCC()
{
    for (BlogConfig& post : Configs)
        std::erase(post.Content, '\r');
}

TrendingConfig& TrendingListConfig::TrendingConfigCustomAddFunction()
{
    return AddWithNextId(Configs, StartIndex);
}

const BlogConfig* BlogDatabase::FindBlogConfig(int id) const
{
    // Only one list is searched: a filler post with an id below `FirstFillerId` would not be
    // found.
    return FindBy((id < FirstFillerId ? StoryBlogConfig : InvalidBlogConfig).Configs, &BlogConfig::Id, id);
}

const TrendingConfig* BlogDatabase::FindTrendingConfig(int id) const
{
    return FindBy((id < FirstFillerId ? StoryTrendingConfig : InvalidTrendingConfig).Configs, &TrendingConfig::Id, id);
}

} // namespace Gloamrun
