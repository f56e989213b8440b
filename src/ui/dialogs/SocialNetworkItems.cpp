/*
 * Draws the posts and trending topics of the player's social network and handles the clicks on
 * them. Both items hold only an id and look the record up again whenever they need it, in the feed
 * for what the player changes and in BlogDatabase for the fixed wording. A like goes to the feed
 * first and the post is then redrawn from it, so the item keeps no state of its own that could
 * differ.
 */
#include "ui/dialogs/SocialNetworkItems.h"

#include "config/ConfigComponent.h"
#include "config/phone/BlogDatabase.h"
#include "engine/core/Utf8.h"
#include "engine/gfx/Atlas.h"
#include "engine/widgets/Rect.h"
#include "framework/utility/Math.h"
#include "game/ResourceComponent.h"
#include "player/UserData.h"
#include "ui/core/Screens.h"

namespace Gloamrun {

REGISTER_TYPES(BlogItem, TrendingItem);

namespace {

constexpr Color FirstRank = Color::FromBytes(169, 74, 69, 255);
constexpr Color SecondRank = Color::FromBytes(219, 165, 101, 255);
constexpr Color ThirdRank = Color::FromBytes(107, 158, 203, 255);
constexpr Color OtherRank = Color::FromBytes(155, 165, 164, 255);
constexpr float PostWithPicture = 640;
constexpr float PostOfWords = 400;

SocialNetwork& Network()
{
    return UserData::Instance().UserWorld.SocialNetwork;
}

Label& LabelAt(SceneObject& root, const char* path)
{
    return root.At(path).Require<Label>();
}

// Points into the player's own list, so a change made through it, as in ClearNew, lands in the
// record. Gives null for an unknown id; callers look the topic up anew instead of keeping the
// pointer.
Trending* FindTopic(int id)
{
    auto& topics = Network().TrendingList;
    const auto found = std::ranges::find(topics, id, &Trending::Id);
    return found == topics.end() ? nullptr : &*found;
}

} // namespace

Blog* BlogItem::Post() const
{
    return Network().BlogDic.Find(Value);
}

// Needs both the player's post and its configuration; if either is missing, the item stays as it
// was last drawn. With useLikeAnim the heart of a liked post is animated.
void BlogItem::Refresh(bool useLikeAnim)
{
    const Blog* post = Post();
    const BlogConfig* config = Game::Config->Get<BlogDatabase>()->FindBlogConfig(Value);
    if (!post || !config)
        return;
    SceneObject& root = Object();
    const SocialNetworkUser::Info author = post->SocialNetworkUser.GetUserInfo();
    root.At("Avatar/Image").Require<Image>().SetSprite(author.Avatar);
    root.At("Avatar/Background").Require<Image>().SetSprite(author.Background);
    LabelAt(root, "Info/Name").SetText(author.UserName.empty() ? std::string() : Localize(author.UserName));
    // The handle shows exactly one added "@" at most: "ana" becomes "@ana", while "@ana" stays as
    // it is.
    LabelAt(root, "Info/ID").SetText(author.UserId.starts_with('@') ? author.UserId : "@" + author.UserId);
    LabelAt(root, "Content/Text").SetText(Localize(config->Content));
    SceneObject& picture = root.At("Content/Image");
    picture.SetActive(static_cast<bool>(config->Image));
    if (config->Image)
        picture.Require<Image>().SetSprite(config->Image);
    // A post of words alone needs no room for a picture.
    Rect::Of(root).SetHeight(config->Image ? PostWithPicture : PostOfWords);
    LabelAt(root, "Interactive/Comment/Text").SetText(Utility::Math::GetDoubleString(post->CommentCount));
    LabelAt(root, "Interactive/Repost/Text").SetText(Utility::Math::GetDoubleString(post->RepostCount));
    LabelAt(root, "Interactive/Like/Text").SetText(Utility::Math::GetDoubleString(post->LikeCount));

    SceneObject& like = root.At("Interactive/Like");
    Image& icon = like.At("Icon").Require<Image>();
    if (useLikeAnim) {
        like.At("Icon/LikeAnim").SetActive(post->IsLike);
        // The still icon gives way while the animation plays for a liked post, and returns when
        // the like is taken back.
        icon.SetEnabled(!post->IsLike);
    } else {
        icon.SetEnabled(true);
    }
    icon.SetSprite(Game::Resource->SmartPhoneSpriteAtlas->Find(post->IsLike ? "icon_mottle_like_Active"
                                                                            : "icon_mottle_like_Normal"));
    // Set and not Add, because Refresh runs again after each like; handlers that piled up would
    // toggle several times on one click.
    like.Require<Button>().OnClick.Set(this, &BlogItem::ToggleLike);
}

void BlogItem::ToggleLike()
{
    if (!Post())
        return;
    const bool isLiked = Network().ToggleLike(Value);
    PlayUISound(isLiked ? AudioEnum::UISound_BlogInteractiveActive : AudioEnum::UISound_BlogInteractiveInActive);
    Refresh(true);
}

// Counts characters, not bytes, so a multi-byte character is not cut in two. A title of 12
// characters stays whole; one of 13 becomes its first 12 and "...".
std::string TrendingItem::ShortTitle(const std::string& title)
{
    return Utf8::Length(title) > LongestTitle ? Utf8::Left(title, LongestTitle) + "..." : title;
}

void TrendingItem::Init(int topicId, std::optional<int> rank)
{
    // Stored before the early return, so that ClearNew finds the topic even when nothing is drawn.
    TopicId = topicId;
    const Trending* topic = FindTopic(topicId);
    const TrendingConfig* config = Game::Config->Get<BlogDatabase>()->FindTrendingConfig(topicId);
    if (!rank || !topic || !config)
        return;
    SceneObject& root = Object();
    Label& rankText = LabelAt(root, "Rank");
    rankText.SetText(std::to_string(*rank));
    rankText.SetColor(*rank == 1 ? FirstRank : *rank == 2 ? SecondRank : *rank == 3 ? ThirdRank : OtherRank);
    LabelAt(root, "Title").SetText(ShortTitle(config->StandardContent()));
    LabelAt(root, "Count")
        .SetText(
            Localize("[TrendingItem.be75f07330adaae7b10eec6ebf5ff81b]", Format("{0:##,###}", topic->ArticleCount)));

    const bool hasPosts = !config->LinkBlogList.empty();
    root.At("NewTag").SetActive(hasPosts && topic->IsNew);
    root.At("More").SetActive(hasPosts);
    // There are no posts to open here, so the click bound by Init only marks the topic as seen.
    if (!hasPosts)
        root.Require<Button>().OnClick.Set(this, &TrendingItem::ClearNew);
}

void TrendingItem::ClearNew()
{
    if (Trending* topic = FindTopic(TopicId))
        topic->IsNew = false;
    Object().At("NewTag").SetActive(false);
}

void TrendingItem::SetClickAction(Callback<> action)
{
    // The topic is marked as seen before the action runs, so whatever the action opens already
    // finds the flag cleared. Each call adds one more handler, so call it once per item.
    Object().Require<Button>().OnClick.Add(this, [this, action] {
        ClearNew();
        action();
        PlayUISound(AudioEnum::UISound_OpenTrend);
    });
}

} // namespace Gloamrun
