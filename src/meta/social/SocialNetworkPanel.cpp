/*
 * Runs the social app's two tabs, the home posts and the trending topics, on the SocialNetwork
 * record under UserData. Init ties each toggle to a method that shows or hides its panel and
 * refreshes it, and Show applies the state of both toggles whenever the app is shown. Refreshing
 * empties a list before going through the record again.
 */
#include "meta/social/SocialNetworkPanel.h"

#include "config/ConfigComponent.h"
#include "config/phone/BlogDatabase.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Toggle.h"
#include "meta/store/StoreShelves.h"
#include "player/UserData.h"
#include "ui/core/Screens.h"

namespace Gloamrun {

REGISTER_TYPES(SocialNetworkHomePanel, SocialNetworkTrendingNowPanel, SocialNetworkTrendingPanel, SocialNetworkPanel);

namespace {

SocialNetwork& Network()
{
    return UserData::Instance().UserWorld.SocialNetwork;
}

} // namespace

std::string ArticleCountText(int64_t count)
{
    // Zero gives an empty text instead of "0"; other counts go through the store's number
    // grouping.
    return count == 0 ? std::string() : StoreShelves::Grouped(static_cast<double>(count));
}

void SocialNetworkHomePanel::Refresh()
{
    ScrollRect->Content->Object().DestroyChildren();
    for (const int id : Network().HomeBlogList) {
        // The list may name posts that the dictionary doesn't hold, and those are passed over.
        if (!Network().BlogDic.Contains(id))
            continue;
        // TODO(wire): a post card (Item/BlogItem) under the list for BlogDic[id]; its like button calls
        // SocialNetwork::ToggleLike and plays UISound_BlogInteractiveActive or UISound_BlogInteractiveInActive.
    }
}

void SocialNetworkTrendingNowPanel::Open(const Trending& trending)
{
    ScrollRect->Content->Object().DestroyChildren();
    // Bound before the config is looked up, so a topic without one can still be closed.
    BindButton(Return, AudioEnum::UISound_OpenTrend, {this, [this] { Object().SetActive(false); }});
    const TrendingConfig* config = Game::Config->Get<BlogDatabase>()->FindTrendingConfig(trending.Id);
    if (!config)
        return;
    TrendingImage->SetSprite(config->Image ? config->Image : DefaultImage);
    Content->SetText(config->StandardContent());
    Info->SetText(Localize("[SocialNetworkTrendingNowPanel.be75f07330adaae7b10eec6ebf5ff81b]",
                           ArticleCountText(config->ArticleCount)));
    for (const int id : config->LinkBlogList) {
        // Unlike the home list, this asks the record to add the linked post first, and skips it
        // when that returns false.
        if (!Network().AddToBlogDic(id))
            continue;
        // TODO(wire): a post card (Item/BlogItem) under the list for BlogDic[id].
    }
}

void SocialNetworkTrendingPanel::Refresh()
{
    ScrollRect->Content->Object().DestroyChildren();
    for (size_t rank = 0; rank < Network().TrendingList.size(); ++rank) {
        // TODO(wire): a topic row (Item/TrendingItem) with rank + 1 for TrendingList[rank]; a tap shows
        // TrendingNowPanel and calls its Open(topic).
    }
}

SocialNetwork* SocialNetworkPanel::Data() const
{
    return &Network();
}

void SocialNetworkPanel::Init()
{
    ApplicationBasePanel::Init();
    const auto listen = [this](Handle<Toggle> toggle, void (SocialNetworkPanel::*show)(bool)) {
        toggle->OnChanged.Set(this, [this, show](bool isOn) {
            if (isOn)
                PlayUISound(AudioEnum::UISound_TapPhone);
            (this->*show)(isOn);
        });
    };
    listen(Home, &SocialNetworkPanel::ShowHome);
    listen(Trending, &SocialNetworkPanel::ShowTrending);
    // Comes after both listeners are set, so that a change raised here reaches ShowHome.
    Home->SetOn(true);
}

void SocialNetworkPanel::Show()
{
    ShowHome(Home->IsOn());
    ShowTrending(Trending->IsOn());
    // Showing the app counts as having seen its news.
    Network().Notification = 0;
}

void SocialNetworkPanel::ShowHome(bool isShown)
{
    HomePanel->Object().SetActive(isShown);
    HomePanel->Refresh();
}

void SocialNetworkPanel::ShowTrending(bool isShown)
{
    TrendingPanel->Object().SetActive(isShown);
    TrendingPanel->Refresh();
    // An open topic closes with its tab, so coming back starts at the list of topics.
    if (!isShown)
        TrendingPanel->TrendingNowPanel->Object().SetActive(false);
}

} // namespace Gloamrun
