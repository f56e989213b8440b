/*
 * Declares the wallet of the phone, its three pages and the rows that they show. WalletPanel holds
 * the pages and passes itself to their UpdateData, so that a page can refresh it on return. The
 * rows derive from UIObject and draw themselves from the Value they carry. Purchase and exchange
 * rows are made from templates, while the attendance items are already in place and are only
 * refilled.
 */
#pragma once

#include "config/store/AttendanceRewardConfig.h"
#include "config/store/ProductConfig.h"
#include "meta/store/Purchases.h"
#include "player/phone/Wallet.h"
#include "ui/core/ApplicationPanel.h"
#include "ui/core/Dialog.h"
#include "ui/core/UIObject.h"

namespace Gloamrun {

// The pages take the wallet as an argument and the wallet holds handles to the pages, so one of
// them has to be named ahead.
class WalletPanel;

// Shows what a real-money purchase or the store granted.
class ProductRewardDialog : public Dialog {
public:
    Handle<SceneObject> ItemContent;
    Asset<Template> ProductItemSlot;
    Handle<Button> Close;
    FIELDS(ItemContent, ProductItemSlot, Close)

    using ProductList = Purchases::ProductList;

    void Init(const ProductList& list);
    // Opens it for every delivery from now on.
    static void ShowDeliveries(Owner owner);

private:
    void OnOpen() override;

    ProductList m_Products;
};

// A row for one real-money product. It carries the ProductInfo by value, because the panel merges
// store and config data into a fresh copy for it.
class PurchaseItem : public UIObject<ProductInfo> {
public:
    Handle<Image> Icon;
    Handle<Label> Name;
    Handle<Label> Price;
    Handle<Label> CurrencySymbol;
    Handle<Image> DiamondIcon;
    Handle<SceneObject> Info;
    Handle<Button> Buy;
    // What the product gives: a pack's diamonds, or the end of the ads.
    Handle<Label> Gives;
    FIELDS(Icon, Name, Price, CurrencySymbol, DiamondIcon, Info, Buy, Gives)

    void Refresh() override;

private:
    void OnInit() override;
};

// The wallet's list of real-money products.
class PurchasePanel : public QuorvexMonoBehavior {
public:
    Handle<Button> Return;
    Handle<Label> Balance;
    Handle<ScrollView> ScrollRect;
    // Bears the name of the row class and hides it within this class, which is why the class is
    // written Gloamrun::PurchaseItem here.
    Asset<Template> PurchaseItem;
    FIELDS(Return, Balance, ScrollRect, PurchaseItem)

    void UpdateData(WalletPanel& walletPanel);
    void RefreshDiamond();
    void Dispose();

private:
    // Handles, not pointers, since a row can destroy itself after a purchase.
    std::vector<Handle<Gloamrun::PurchaseItem>> m_PurchaseItems;
    // The default value means that no receiver is registered yet; UpdateData tests for it.
    ListenerId m_DiamondReceiver{};
};

// An offer of the exchange. Value points into the wallet config, so the row doesn't own it.
class ExchangeItem : public UIObject<const ProductBaseConfig*> {
public:
    Handle<Image> Icon;
    Handle<Label> Name;
    Handle<Button> Buy;
    Handle<Label> Cost;
    Handle<Image> CostIcon;
    Handle<Label> Addition;
    FIELDS(Icon, Name, Buy, Cost, CostIcon, Addition)

    void Refresh() override;

private:
    void OnBuy();
};

class ExchangePanel : public QuorvexMonoBehavior {
public:
    Handle<ScrollView> ScrollRect;
    Asset<Template> ExchangedItem;
    Handle<Button> Return;
    FIELDS(ScrollRect, ExchangedItem, Return)

    void UpdateData(WalletPanel& walletPanel);
    // Redraws the rows in place, so it can be called as often as the balance changes.
    void RefreshPrices();
};

// One day of the attendance calendar; the day counts from 1.
class AttendanceDayItem : public UIObject<const AttendanceRewardConfig*> {
public:
    Handle<Image> Active;
    Handle<Label> Day;
    Handle<Image> Icon;
    Handle<Label> Name;
    Handle<Label> Desc;
    Handle<Button> ClaimButton;
    Handle<SceneObject> AlreadyClaim;
    FIELDS(Active, Day, Icon, Name, Desc, ClaimButton, AlreadyClaim)

    void UpdateData(const AttendanceRewardConfig* config, int day);

private:
    void OnTap();
    void Stamp();
    // From 1 for a calendar day. Below 1 the item only displays its reward.
    int m_Day = 0;
};

class AttendancePanel : public QuorvexMonoBehavior {
public:
    // Ordered by day: the item at index 0 stands for day 1. Items beyond the rewards at hand stay
    // hidden.
    std::vector<Handle<AttendanceDayItem>> AttendanceDayItems;
    Handle<Button> Return;
    FIELDS(AttendanceDayItems, Return)

    void UpdateData(WalletPanel& walletPanel);
};

// The phone's wallet: the diamonds, free diamonds, purchases, the exchange and attendance.
class WalletPanel : public ApplicationPanel<Wallet> {
public:
    Handle<Label> DiamondText;
    Handle<Button> Exchange;
    Handle<Button> FreeButton;
    Handle<Button> DepositDiamonds;
    Handle<Label> FreeDiamondCount;
    Handle<Button> Attendance;
    Handle<SceneObject> MainPanel;
    // Member and type share a name, so the type needs its namespace here.
    Handle<Gloamrun::ExchangePanel> ExchangePanel;
    Handle<Gloamrun::AttendancePanel> AttendancePanel;
    Handle<Gloamrun::PurchasePanel> PurchasePanel;
    FIELDS(DiamondText, Exchange, FreeButton, DepositDiamonds, FreeDiamondCount, Attendance, MainPanel, ExchangePanel,
           AttendancePanel, PurchasePanel)

    double CurrentCount = 0;

    Wallet* Data() const override;
    void Init() override;
    void Show() override;
    void Refresh();
    void RefreshDiamond();

protected:
    void OnDispose() override;

private:
    void OnFreeDiamond();
};

} // namespace Gloamrun
