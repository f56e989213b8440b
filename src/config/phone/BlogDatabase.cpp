#include "config/phone/BlogDatabase.h"

#include "config/ConfigComponent.h"
#include "config/Lookup.h"
#include "config/phone/UserDatabase.h"
#include "framework/localization/Localize.h"
#include "framework/utility/Extension.h"
#include "game/Game.h"
#include "player/phone/SocialNetwork.h"

namespace Gloamrun {

Blog BlogConfig::Convert() const
{
    SocialNetworkUser author{.Id = UserId};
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
    return {.Id = Id, .Heat = Extension::Random(HeatRange), .ArticleCount = ArticleCount};
}

std::string TrendingConfig::StandardContent() const
{
    return "#" + Localize(Content);
}

const BlogConfig* BlogDatabase::FindBlogConfig(int id) const
{
    return FindBy((id < FirstFillerId ? StoryBlogConfig : InvalidBlogConfig).Configs, &BlogConfig::Id, id);
}

const TrendingConfig* BlogDatabase::FindTrendingConfig(int id) const
{
    return FindBy((id < FirstFillerId ? StoryTrendingConfig : InvalidTrendingConfig).Configs, &TrendingConfig::Id, id);
}

} // namespace Gloamrun
