#pragma once

#include "ui/core/UIObject.h"

namespace Gloamrun {

struct Blog;

// One post of the social network with its like button. The value is the post's id in the player's feed.
class BlogItem : public UIObject<int> {
public:
    void Refresh() override { Refresh(false); }
    void Refresh(bool useLikeAnim);

private:
    Blog* Post() const;
    void ToggleLike();
};

// One trending topic: its rank, its hashtag and how much is written about it.
class TrendingItem : public UIObjectBase {
public:
    static constexpr size_t LongestTitle = 12;

    int TopicId = 0;

    // Nothing is drawn without a rank.
    void Init(int topicId, std::optional<int> rank);
    // The page opens the topic's posts through this.
    void SetClickAction(Callback<> action);

    // The first characters of a title and "...", for one that is longer.
    static std::string ShortTitle(const std::string& title);

private:
    void ClearNew();
};

} // namespace Gloamrun
