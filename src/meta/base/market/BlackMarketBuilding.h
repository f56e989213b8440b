#pragma once

#include "meta/ads/AdOfferDialog.h"
#include "meta/base/MotherBaseBuilding.h"

namespace Gloamrun {

class BlackMarketBuilding;

// The sign that offers to call the trader with a video.
class BlackMarketRewardVideo : public Component, public ClickTarget {
public:
    Handle<Gloamrun::BlackMarketBuilding> BlackMarketBuilding;
    FIELDS(BlackMarketBuilding)

    void OnPointerClick(PointerEvent& event) override;

private:
    void OnCreated() override;
};

// A signboard that tells whether the trader is there, or due.
class BlackMarketMessage : public Component {
public:
    Handle<Animator> MarketMessage;
    FIELDS(MarketMessage)

    void Refresh();

private:
    void OnCreated() override { Refresh(); }
};

// The trader's stall, which opens only while his ship is in.
class BlackMarketBuilding : public MotherBaseBuilding {
public:
    Handle<SceneObject> HaveShip;
    Handle<Gloamrun::BlackMarketRewardVideo> BlackMarketRewardVideo;
    std::vector<Handle<BlackMarketMessage>> BlackMarketMessages;
    FIELDS_AFTER(MotherBaseBuilding, HaveShip, BlackMarketRewardVideo, BlackMarketMessages)

    void RefreshState();
    void SetUnderConstruction(bool isUnderConstruction) override;

    // The first visit that the trader's guide has not seen to its end plays it; later visits open his window.
    void OnPointerClick(PointerEvent& event) override;

private:
    void OnStarted() override { RefreshState(); }

    bool m_IsUnderConstruction = false;
};

// Asks whether to watch the video that brings the trader.
class BlackMarketRefreshAdDialog : public AdOfferDialog {
public:
    void Init(Handle<BlackMarketBuilding> building) { m_Building = building; }

private:
    Analytics::AdOffer Offer() const override;
    Callback<> Reward() const override;

    Handle<BlackMarketBuilding> m_Building;
};

} // namespace Gloamrun
