/*
 * Declares the screens of the phone's social network. One application panel pairs a toggle with a
 * sub-panel for the home feed and another toggle with a sub-panel for the trending topics. The
 * trending panel in turn holds the view that Open fills from a single topic.
 */
#pragma once

#include "player/phone/SocialNetwork.h"
#include "ui/core/ApplicationPanel.h"

namespace Gloamrun {

class SocialNetworkHomePanel : public Component {
public:
    Handle<ScrollView> ScrollRect;
    FIELDS(ScrollRect)

    void Refresh();

private:
    // The feed is filled when the component starts, so its first content needs no call from the
    // owner. Refresh stays public for later updates.
    void OnStarted() override { Refresh(); }
};

// The posts of one topic.
class SocialNetworkTrendingNowPanel : public Component {
public:
    Handle<ScrollView> ScrollRect;
    Handle<Button> Return;
    Handle<Image> TrendingImage;
    Handle<Label> Content;
    Handle<Label> Info;
    Asset<Sprite> DefaultImage;
    FIELDS(ScrollRect, Return, TrendingImage, Content, Info, DefaultImage)

    void Open(const Trending& trending);
};

class SocialNetworkTrendingPanel : public Component {
public:
    Handle<ScrollView> ScrollRect;
    // Held by the topic list and not by SocialNetworkPanel, so a topic's posts are reached through
    // the list.
    Handle<SocialNetworkTrendingNowPanel> TrendingNowPanel;
    FIELDS(ScrollRect, TrendingNowPanel)

    void Refresh();
};

// The social network: the home feed and the trending topics.
class SocialNetworkPanel : public ApplicationPanel<SocialNetwork> {
public:
    Handle<Toggle> Home;
    Handle<Toggle> Trending;
    Handle<SocialNetworkHomePanel> HomePanel;
    Handle<SocialNetworkTrendingPanel> TrendingPanel;
    FIELDS(Home, Trending, HomePanel, TrendingPanel)

    SocialNetwork* Data() const override;
    void Init() override;
    void Show() override;

private:
    void ShowHome(bool isShown);
    void ShowTrending(bool isShown);
};

// "##,###": an empty text for 0.
std::string ArticleCountText(int64_t count);

} // namespace Gloamrun
