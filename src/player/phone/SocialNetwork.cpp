/*
 * Keeps the player's microblog: a feed of posts, a ranking of topics, and the lookup that turns an
 * author's ids into pictures and name keys. The posts themselves sit in BlogDic while the feed
 * holds only their ids, so a post has to enter the dictionary before its id enters the feed.
 * Topics come in through AddTrending, which restores the order and the size limit every time.
 * FillForNewPlayer sets up the start, and PassDay then cools and refills the ranking.
 */
#include "player/phone/SocialNetwork.h"

#include "config/ConfigComponent.h"
#include "config/Lookup.h"
#include "config/phone/BlogDatabase.h"
#include "config/phone/UserDatabase.h"
#include "engine/core/Lists.h"
#include "framework/utility/Random.h"
#include "game/Game.h"
#include "player/UserData.h"

namespace Gloamrun {

namespace {

constexpr int OpeningPosts[] = {40, 41, 42, 43, 44, 45};
constexpr size_t NewTopicsPerDay = 2;
// How much heat each topic loses in a day.
constexpr float LeastCooling = 100;
constexpr float MostCooling = 200;

Asset<Sprite> PictureOf(const std::vector<AvatarConfig>& pictures, int id)
{
    const AvatarConfig* picture = FindBy(pictures, &AvatarConfig::Id, id);
    return picture ? picture->Value : nullptr;
}

} // namespace

SocialNetworkUser::Info SocialNetworkUser::GetUserInfo() const
{
    const UserDatabase& users = *Game::Config->Get<UserDatabase>();
    if (Id != 0) {
        const UserConfig* user = FindBy(users.Configs, &UserConfig::Id, Id);
        return user ? Info{user->Avatar, nullptr, user->UserName, user->UserId} : Info{};
    }
    // Each part of a made-up author is looked up by itself, so a missing picture or name leaves
    // only that part empty.
    const UserNameConfig* name = FindBy(users.UserNameConfigs, &UserNameConfig::Id, NameId);
    return {PictureOf(users.AvatarConfigs, AvatarData.AvatarId),
            PictureOf(users.AvatarBackgroundConfigs, AvatarData.AvatarBackgroundId), name ? name->UserName : "",
            name ? name->UserId : ""};
}

void SocialNetwork::FillForNewPlayer()
{
    AddFillerTopics(MostTopics, false);
    // Each post goes in at the head, so the last id, 45, ends up on top.
    for (const int id : OpeningPosts)
        AddBlog(id);
}

// The old topics cool down and lose their mark first, so the day's new ones are ranked against the
// reduced heat and keep IsNew.
void SocialNetwork::PassDay()
{
    for (Trending& topic : TrendingList) {
        topic.Heat -= Utility::Random::GetRandomInRange(LeastCooling, MostCooling);
        topic.IsNew = false;
    }
    AddFillerTopics(NewTopicsPerDay, true);
}

void SocialNetwork::AddFillerTopics(size_t count, bool withNew)
{
    // A copy, because shuffling must not reorder the configuration. A drawn topic that is already
    // listed just takes new heat, so the list can grow by less than count.
    std::vector<TrendingConfig> topics = Game::Config->Get<BlogDatabase>()->InvalidTrendingConfig.Configs;
    Utility::Random::RealRandomList(topics);
    for (size_t i = 0; i < std::min(count, topics.size()); ++i)
        AddTrending(topics[i].Convert(), withNew);
}

void SocialNetwork::AddTrending(Trending trending, bool withNew)
{
    trending.IsNew = withNew;
    const auto listed = std::ranges::find(TrendingList, trending.Id, &Trending::Id);
    if (listed != TrendingList.end())
        listed->Heat = trending.Heat;
    else
        TrendingList.push_back(trending);
    // Sorting has to come before the cut, so that the coldest topic drops out; with ten hotter
    // ones listed, that is the new topic itself.
    OrderTrending();
    TrendingList.resize(std::min(TrendingList.size(), MostTopics));
}

void SocialNetwork::OrderTrending()
{
    std::ranges::stable_sort(TrendingList, std::greater{}, &Trending::Heat);
}

void SocialNetwork::AddBlog(int id)
{
    if (AddToBlogDic(id))
        HomeBlogList.insert(HomeBlogList.begin(), id);
}

// Stores the post first, so one without configuration can be added too. Unlike the version by id,
// it leaves a post that is already in the feed at its place.
void SocialNetwork::AddBlog(const Blog& blog)
{
    AddToBlogDic(blog);
    if (!Contains(HomeBlogList, blog.Id))
        AddBlog(blog.Id);
}

bool SocialNetwork::AddToBlogDic(int id)
{
    // A known post is not converted again, which would bring back its configured state.
    if (BlogDic.Contains(id))
        return true;
    const BlogConfig* config = Game::Config->Get<BlogDatabase>()->FindBlogConfig(id);
    return config && AddToBlogDic(config->Convert());
}

bool SocialNetwork::AddToBlogDic(const Blog& blog)
{
    BlogDic.Add(blog.Id, blog);
    return true;
}

// The post stays in BlogDic, so its counts and its like outlast its place in the feed.
void SocialNetwork::RemoveBlog(const Blog& blog)
{
    RemoveFirst(HomeBlogList, blog.Id);
}

bool SocialNetwork::ToggleLike(int blogId)
{
    Blog* blog = BlogDic.Find(blogId);
    if (!blog)
        return false;
    if (blog->IsLike) {
        blog->LikeCount -= 1;
        RemoveBlog(*blog);
    } else {
        blog->LikeCount += 1;
        AddBlog(*blog);
        UserData::Instance().CountDeed("Like", 1);
    }
    blog->IsLike = !blog->IsLike;
    return blog->IsLike;
}

} // namespace Gloamrun
