/*
 * Checks how long topic titles are shortened and how a blog item keeps its post, the home list and
 * the daily quest in step when the like button is pressed twice. The item works on the player's
 * own network data, so the test reads effects from there.
 */
#include "config/phone/BlogDatabase.h"
#include "game/support/HudTest.h"
#include "player/progress/Quest.h"
#include "ui/core/Screens.h"
#include "ui/dialogs/SocialNetworkItems.h"
#include "ui/hud/HUDComponent.h"

namespace {

using namespace Gloamrun;
using namespace Testing;

TEST(TrendingTitles, LongTitlesAreCutAfterTwelveCharacters)
{
    // The sign and eleven letters make exactly twelve characters, which still fit. One letter
    // more, and the title is cut to twelve with dots added.
    EXPECT_EQ(TrendingItem::ShortTitle("#ABCDEFGHIJK"), "#ABCDEFGHIJK");
    EXPECT_EQ(TrendingItem::ShortTitle("#ABCDEFGHIJKL"), "#ABCDEFGHIJK...");
    EXPECT_EQ(TrendingItem::ShortTitle("#\xE5\xB0\xB8\xE5\xB0\xB8"), "#\xE5\xB0\xB8\xE5\xB0\xB8");
}

class BlogItems : public HudTest {};

TEST_F(BlogItems, LikingAndUnlikingReturnsTheCountAndOnlyTheLikeCounts)
{
    SocialNetwork& network = Player().UserWorld.SocialNetwork;
    // The post must be in the dictionary before the next line takes a reference to it.
    network.AddToBlogDic(40);
    Blog& post = *network.BlogDic.Find(40);
    const int64_t likes = post.LikeCount;
    post.IsLike = false;
    auto likeQuest = std::make_shared<CountQuest>();
    likeQuest->CountQuestType = "Like";
    // With five likes required, one like leaves the quest unfinished and its count easy to read.
    likeQuest->RequireCount = 5;
    Player().UserWorld.DailyQuest.Quests = {likeQuest};

    auto& item = Make<BlogItem>(Assets::Require<Template>("Item/BlogItem"), Game::HUD->DialogRoot);
    item.Init(40);
    Photograph("BlogItem");
    const auto likeCount = [&] { return item.Object().At("Interactive/Like/Text").Require<Label>().Text(); };
    item.Object().At("Interactive/Like").Require<Button>().Press();
    EXPECT_EQ(post.LikeCount, likes + 1);
    EXPECT_TRUE(post.IsLike);
    EXPECT_TRUE(item.Object().At("Interactive/Like/Icon/LikeAnim").IsActiveSelf());
    EXPECT_EQ(std::ranges::count(network.HomeBlogList, 40), 1);
    EXPECT_EQ(likeQuest->Count, 1);

    item.Object().At("Interactive/Like").Require<Button>().Press();
    EXPECT_EQ(post.LikeCount, likes);
    EXPECT_FALSE(post.IsLike);
    // Taking the like back restores the post but not the quest: progress stays at 1, and the
    // second press adds nothing.
    EXPECT_EQ(likeQuest->Count, 1);
    EXPECT_EQ(std::ranges::count(network.HomeBlogList, 40), 0);
    EXPECT_FALSE(likeCount().empty());
}

} // namespace
