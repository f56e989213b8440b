#pragma once

#include "config/ConfigRecord.h"
#include "player/IApplicationData.h"
#include "player/Profile.h"

namespace Gloamrun {

// The author of a post: a fixed character, or with the id 0 somebody made up of a random face and name.
struct SocialNetworkUser {
    // The names are localization keys. What the configuration lacks stays empty.
    struct Info {
        Asset<Sprite> Avatar;
        Asset<Sprite> Background;
        std::string UserName;
        std::string UserId;
    };

    int Id = 0;
    Gloamrun::AvatarData AvatarData;
    int NameId = 0;
    KeptFields Kept;
    FIELDS(Id, AvatarData, NameId, Kept)

    Info GetUserInfo() const;
};

// A post.
struct Blog {
    int Id = 0;
    Gloamrun::SocialNetworkUser SocialNetworkUser;
    bool IsLike = false;
    int64_t CommentCount = 0;
    int64_t RepostCount = 0;
    int64_t LikeCount = 0;
    KeptFields Kept;
    FIELDS(Id, SocialNetworkUser, IsLike, CommentCount, RepostCount, LikeCount, Kept)
};

// A topic.
struct Trending {
    int Id = 0;
    float Heat = 0;
    int64_t ArticleCount = 0;
    // It came up on this day of the game's calendar.
    bool IsNew = false;
    KeptFields Kept;
    FIELDS(Id, Heat, ArticleCount, IsNew, Kept)
};

// The microblog that tells how the world takes the outbreak.
struct SocialNetwork final : IApplicationData {
    static constexpr size_t MostTopics = 10;

    // Newest first.
    std::vector<int> HomeBlogList;
    // Hottest first.
    std::vector<Trending> TrendingList;
    // Every post that the player has met.
    OrderedMap<int, Blog> BlogDic;
    // Posts since the app was last opened.
    int Notification = 0;
    KeptFields Kept;
    FIELDS(HomeBlogList, TrendingList, BlogDic, Notification, Kept)

    int NotificationCount() const override { return Notification; }

    void FillForNewPlayer();
    // Cools the topics down and brings up new ones.
    void PassDay();

    // A topic that is listed already only takes the new heat.
    void AddTrending(Trending trending, bool withNew);
    void OrderTrending();

    // By id a post goes to the head of the feed even if it is in it; an id without configuration is ignored.
    void AddBlog(int id);
    void AddBlog(const Blog& blog);
    // Each tells whether the post is known afterwards.
    bool AddToBlogDic(int id);
    bool AddToBlogDic(const Blog& blog);
    void RemoveBlog(const Blog& blog);
    // The like button of a post: a like counts for the day's quests and puts the post in the feed, taking the like
    // back takes the post out of it. True when the post is liked afterwards; false too for an unknown post.
    bool ToggleLike(int blogId);

private:
    void AddFillerTopics(size_t count, bool withNew);
};

} // namespace Gloamrun
