/*
 * Declares the trader's window, whose money and discount texts are refreshed on showing, through
 * the list's buy action and whenever the texts are rewritten.
 */
#pragma once

#include "meta/base/BuildingWindow.h"

namespace Gloamrun {

class BlackMarketScrollView;

// The trader's shelves: first his supplies, then his goods.
class BlackMarketBuildingWindow : public BuildingWindow {
public:
    Handle<Gloamrun::BlackMarketScrollView> BlackMarketScrollView;
    Handle<Label> Money;
    Handle<Label> Discount;
    FIELDS_AFTER(BuildingWindow, BlackMarketScrollView, Money, Discount)

    void RefreshTextInfo();

private:
    void OnShow(const std::any& userData) override;
    void OnHide(const std::any& userData) override;
    void RewriteTexts() override { RefreshTextInfo(); }
};

} // namespace Gloamrun
