#pragma once

#include "config/ConfigRecord.h"

namespace Gloamrun {

struct Blog;
struct Trending;

// A post of the social network.
struct BlogConfig {
    int Id = 0;
    std::string Tag;
    // The id of a `UserConfig`, or 0 for a made-up author.
    int UserId = 0;
    std::string Content;
    Asset<Sprite> Image;
    int64_t CommentCount = 0;
    int64_t RepostCount = 0;
    int64_t LikeCount = 0;
    FIELDS(Id, Tag, UserId, Content, Image, CommentCount, RepostCount, LikeCount)

    Blog Convert() const;

    // How the post is named in lists of posts to choose from.
    std::string ValueDropLabel() const;

    // The choices of the post's tag and author.
    static std::vector<std::string> GetTagList();
    static std::vector<std::pair<std::string, int>> GetUserList();
};

// A trending topic.
struct TrendingConfig {
    int Id = 0;
    std::string Tag;
    Asset<Sprite> Image;
    std::string Content;
    int64_t ArticleCount = 0;
    Vec2 HeatRange{};
    std::vector<int> LinkBlogList;
    FIELDS(Id, Tag, Image, Content, ArticleCount, HeatRange, LinkBlogList)

    // The hashtag, in the player's language.
    std::string StandardContent() const;

    Trending Convert() const;

    std::string ValueDropLabel() const;

    // The choices of the topic's tag and of its posts, from the story's posts for a story topic.
    static std::vector<std::string> GetTagList();
    std::vector<std::pair<std::string, int>> GetBlogList() const;
};

struct BlogListConfig {
    int StartIndex = 0;
    std::vector<BlogConfig> Configs;
    FIELDS(StartIndex, Configs)

    // Adds a post after the highest id, or at `StartIndex` in an empty list.
    BlogConfig& BlogConfigCustomAddFunction();
    // Takes the carriage returns out of the posts' texts.
    void ClearCC();
};

struct TrendingListConfig {
    int StartIndex = 0;
    std::vector<TrendingConfig> Configs;
    FIELDS(StartIndex, Configs)

    TrendingConfig& TrendingConfigCustomAddFunction();
};

// The story's posts and topics, and the "invalid" ones that only fill the feed.
struct BlogDatabase : Record {
    static constexpr int FirstFillerId = 100000;

    std::vector<std::string> Tags;
    BlogListConfig StoryBlogConfig;
    BlogListConfig InvalidBlogConfig;
    TrendingListConfig StoryTrendingConfig;
    TrendingListConfig InvalidTrendingConfig;
    FIELDS(Tags, StoryBlogConfig, InvalidBlogConfig, StoryTrendingConfig, InvalidTrendingConfig)

    const BlogConfig* FindBlogConfig(int id) const;
    const TrendingConfig* FindTrendingConfig(int id) const;
};

} // namespace Gloamrun
