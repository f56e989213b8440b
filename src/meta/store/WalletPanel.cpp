/*
 * Runs the phone's wallet: a counting diamond balance, the list of real-money products, the
 * currency exchange and the attendance calendar. WalletPanel::Init fills the exchange and
 * attendance pages and ties each button to its page; the purchase page is first filled when its
 * button is pressed. A page's Return button hides that page and refreshes the wallet behind it.
 * The pages keep no balance or claim state of their own but read them from UserData when they
 * draw, and the UpdateDiamond message redraws what depends on the diamonds.
 */
#include "meta/store/WalletPanel.h"

#include "config/ConfigComponent.h"
#include "config/EnumLabel.h"
#include "config/store/WalletDatabase.h"
#include "engine/core/ParseInteger.h"
#include "engine/widgets/ScrollView.h"
#include "framework/core/MessageComponent.h"
#include "meta/ads/RewardAdDialogs.h"
#include "meta/store/AttendanceDayDialog.h"
#include "meta/store/PriceButton.h"
#include "meta/store/StoreShelves.h"
#include "online/AnalyticsEvents.h"
#include "online/ServerComponent.h"
#include "player/UserData.h"
#include "ui/core/Screens.h"
#include "ui/dialogs/AnnouncementDialogs.h"
#include "ui/dialogs/TipDialog.h"
#include "ui/items/ItemSlots.h"

namespace Gloamrun {

REGISTER_TYPES(ProductRewardDialog, PurchaseItem, PurchasePanel, ExchangeItem, ExchangePanel, AttendanceDayItem,
               AttendancePanel, WalletPanel);

namespace {

constexpr float CountSeconds = 1;
// The stamp starts at ten times its size and lands at 1 after StampSeconds; the shake starts only
// then.
constexpr float StampScale = 10;
constexpr float StampSeconds = 0.3f;
constexpr float ShakeSeconds = 1;
constexpr Vec3 ShakeStrength{4.5f, 15, 0};
constexpr int ShakeVibrato = 4;
// As long as StampSeconds, so the reward dialog is called up about when the stamp lands. Change
// one without the other and the dialog covers the stamp or trails it.
constexpr float RewardDialogDelay = 0.3f;
// The last day of the cycle. Its item shows the description and keeps the background it was built
// with, where the other days load theirs.
constexpr int SpecialDay = Wallet::DaysInCycle;
// Product prices are whole millionths of a currency unit, so 4990000 means 4.99.
constexpr double MillionthsPerUnit = 1'000'000;

UserData& Player()
{
    return UserData::Instance();
}

double Diamonds()
{
    return Player().GetCurrency(CurrencyType::Diamond).Value;
}

// Icons come from atlases of different scales, so the template's frame sizes them.
void ShowIcon(Handle<Image> image, const Asset<Sprite>& sprite)
{
    image->SetSprite(sprite);
}

} // namespace

void ProductRewardDialog::Init(const ProductList& list)
{
    BindClose(Close);
    // The slots point at the products, so the dialog keeps them.
    m_Products = list;
    // Runs over the member, not over the caller's list, because each slot is given a raw pointer
    // to its product.
    for (const Purchases::ProductDetail& detail : m_Products)
        Make<Gloamrun::ProductItemSlot>(ProductItemSlot, ItemContent).Init(detail.Product.get(), detail.Count);
}

void ProductRewardDialog::OnOpen()
{
    FadeIn();
}

// The listener is registered under the given owner, not under a dialog, since a dialog is first
// opened when a delivery arrives.
void ProductRewardDialog::ShowDeliveries(Owner owner)
{
    Purchases::Delivered.Add(owner, [](const ProductList& list) { OpenDialog<ProductRewardDialog>(list); });
}

// Every row hears of every purchase and picks out its own by the product id.
void PurchaseItem::OnInit()
{
    RegisterUIMessageReceiver(MessageKey::OnPurchase, {this, [this](const std::any& message) {
                                                           const auto* id = std::any_cast<std::string>(&message);
                                                           // The pointer form of any_cast gives null for a
                                                           // message that isn't a std::string, so such a
                                                           // message is ignored instead of throwing.
                                                           if (!id || *id != Value.Id)
                                                               return;
                                                           // A non-consumable is sold once, so its row leaves
                                                           // the list. Other rows stay and redraw, which hides
                                                           // Info after the first purchase of a diamond pack.
                                                           if (Value.Type == PurchaseType::NonConsumable)
                                                               Object().Destroy();
                                                           else
                                                               Refresh();
                                                       }});
}

void PurchaseItem::Refresh()
{
    ShowIcon(Icon, Value.Icon);
    Name->SetText(Localize(Value.Name));
    // The price comes as text: "4990000" is parsed, divided in double and shown as 4.99. Text that
    // is no whole number blanks both the amount and the symbol, so that no symbol stands alone.
    if (const std::optional<int64_t> price = ParseInteger<int64_t>(Value.Price)) {
        Price->SetText(fmt::format("{:.2f}", static_cast<float>(static_cast<double>(*price) / MillionthsPerUnit)));
        CurrencySymbol->SetText(Value.CurrencySymbol);
    } else {
        Price->SetText("");
        CurrencySymbol->SetText("");
    }
    SetShown(DiamondIcon, Value.IsDiamond);
    const PurchaseConfig* config = Purchases::FindConfig(Value.Id);
    Gives->SetText(config ? Localize(config->Desc) : std::string());
    // Shown only on a diamond pack that the player hasn't bought before; the purchase message
    // redraws the row and so takes it away.
    Info->SetActive(Value.IsDiamond && !Purchases::IsBoughtBefore(Value.Id));
    BindButton(Buy, AudioEnum::UISound_StoreBtn, {this, [this] { Purchases::Buy(Value); }});
}

// Builds the whole list anew. WalletPanel calls it on each press of its deposit button, before the
// page is shown, so whatever is added here must bear being run again.
void PurchasePanel::UpdateData(WalletPanel& walletPanel)
{
    // The wallet is held by handle and tested on the press, since the page can't assume that it is
    // still there.
    BindButton(Return, AudioEnum::UISound_OpenTrend, {this, [this, wallet = Handle<WalletPanel>(walletPanel)] {
                                                          Object().SetActive(false);
                                                          if (wallet)
                                                              wallet->Refresh();
                                                      }});
    RefreshDiamond();
    // This method runs on every opening, so the receiver is registered on the first one only.
    // Without the test each opening would add another.
    if (m_DiamondReceiver == ListenerId{})
        m_DiamondReceiver = RegisterUIMessageReceiver(MessageKey::UpdateDiamond, {this, [this] { RefreshDiamond(); }});
    // The old rows go before the products are asked for. If there are none, the page is left empty
    // under the tip and doesn't offer stale rows.
    ScrollRect->Content->Object().DestroyChildren();
    m_PurchaseItems.clear();

    const std::vector<ProductInfo>* products = Purchases::Products();
    if (!products) {
        TipDialog::Show(TipType::Tip, Localize("[PurchasePanel.ProductsFailed]"));
        return;
    }
    // The config sets the order and the choice of rows. A configured product that the store
    // doesn't list is skipped, and a listed one without a config entry doesn't appear.
    for (const PurchaseConfig& config : Game::Config->Get<WalletDatabase>()->PurchaseConfigs) {
        const auto found = std::ranges::find(*products, config.Id, &ProductInfo::Id);
        if (found == products->end())
            continue;
        // A copy, because the store's list is const. Price and currency symbol stay as the store
        // gave them, while name, icon, type and the diamond mark are taken from the config.
        ProductInfo product = *found;
        product.Name = config.Label;
        product.IsDiamond = config.IsDiamond;
        product.Type = config.Type;
        product.Icon = config.Icon;
        // Has to follow the assignment of Type above, since it is the config's type that decides.
        // What the player already owns for good gets no row.
        if (product.Type == PurchaseType::NonConsumable && Purchases::IsBoughtBefore(product.Id))
            continue;
        Gloamrun::PurchaseItem& row = Make<Gloamrun::PurchaseItem>(PurchaseItem, &ScrollRect->Content->Object());
        row.Init(std::move(product));
        m_PurchaseItems.emplace_back(row);
    }
    Purchases::LoadDropshippingOrders();
}

void PurchasePanel::RefreshDiamond()
{
    Balance->SetText(StoreShelves::Grouped(Diamonds()));
}

void PurchasePanel::Dispose()
{
    // A row destroys itself once its non-consumable is bought, so a handle in this list may be
    // empty.
    for (const Handle<Gloamrun::PurchaseItem>& row : m_PurchaseItems) {
        if (row)
            row->Dispose();
    }
    m_PurchaseItems.clear();
    Release();
}

void ExchangeItem::Refresh()
{
    ShowIcon(Icon, Value->Icon);
    Name->SetText(Localize(Value->Name));
    Cost->SetText(std::to_string(Value->Cost.Count));
    ShowCurrencyIcon(CostIcon, Value->Cost.Type);
    // Depends on the balance of the moment, which is why RefreshPrices redraws all offers when the
    // diamonds change.
    ShowPayable(*Buy, *Cost, Value->Cost);
    // The smallest exchange has no bonus line, and so no key to look up.
    Addition->SetText(Value->Addition.empty() ? std::string() : Localize(Value->Addition));
    // The label's parent is switched, not the label, so that the frame around the bonus line goes
    // with it.
    Addition->Object().Parent()->SetActive(!Value->Addition.empty());
    BindButton(Buy, AudioEnum::UISound_StoreBtn, {this, &ExchangeItem::OnBuy});
}

// Tries the exchange and reports the outcome. The row isn't redrawn here: that is left to the
// UpdateDiamond receiver of the panel and to RefreshPrices on the next opening.
void ExchangeItem::OnBuy()
{
    // False means that nothing was exchanged, and the tip then names the currency of the cost.
    if (!StoreShelves::Exchange(*Value)) {
        const std::string currency = EnumLabel::GetCurrencyTypeLabel(Value->Cost.Type);
        TipDialog::Show(TipType::Tip, Localize("[ExchangeItem.4109ea7ccf6b60965c87567606e6096b]", currency));
        return;
    }
    // The 1 is the scale of the icon, in the place where an attendance reward passes its
    // IconScale.
    Dialog::OpenDialog<NewRewardDialog>(
        NewRewardDialog::Data{Value->Icon, 1, Localize(Value->Name), Localize(Value->Desc)});
}

// Meant to run once, from WalletPanel::Init. It adds rows without removing earlier ones and
// registers a receiver without a test, so a second call would double both. The rows keep pointers
// into ExchangeCoins, which must therefore stay in place while they exist.
void ExchangePanel::UpdateData(WalletPanel& walletPanel)
{
    BindButton(Return, AudioEnum::UISound_OpenTrend, {this, [this, wallet = Handle<WalletPanel>(walletPanel)] {
                                                          Object().SetActive(false);
                                                          if (wallet)
                                                              wallet->Refresh();
                                                      }});
    for (const GeneralProductConfig& product : Game::Config->Get<WalletDatabase>()->ExchangeCoins)
        Make<ExchangeItem>(ExchangedItem, &ScrollRect->Content->Object()).Init(&product);
    // The offers show which of them the diamonds pay for.
    RegisterUIMessageReceiver(MessageKey::UpdateDiamond, {this, [this] { RefreshPrices(); }});
}

// Called on a change of diamonds and again before the page is shown. Children that aren't offers
// are passed over.
void ExchangePanel::RefreshPrices()
{
    for (SceneObject* child : ScrollRect->Content->Object().Children()) {
        if (auto* offer = child->Get<ExchangeItem>())
            offer->Refresh();
    }
}

void AttendanceDayItem::UpdateData(const AttendanceRewardConfig* config, int day)
{
    Value = config;
    m_Day = day;
    ShowIcon(Icon, config->Icon);
    Icon->Object().SetLocalScale({config->IconScale, config->IconScale});
    Name->SetText(Localize(config->Name));
    Desc->SetText(Localize(config->Desc));
    // Cleared ahead of the test of the day, so that an item without a calendar day doesn't react
    // to taps and a refill doesn't stack a second handler.
    ClaimButton->OnClick.Clear();
    // A day below 1 shows the reward alone: icon, name and description, with no day label, claim
    // state or tap.
    if (day < 1)
        return;
    const Wallet& wallet = Player().UserWorld.Wallet;
    Day->SetText(Format("D{0}", day));
    // Claimed days run without a gap up to LastDay: with LastDay 3, days 1 to 3 carry the stamp
    // and day 4 doesn't.
    AlreadyClaim->SetActive(wallet.LastDay >= day);
    SetShown(Active, wallet.IsClaimable(day));
    ClaimButton->OnClick.Add(this, &AttendanceDayItem::OnTap);
    Desc->Object().SetActive(day == SpecialDay);
    // A reward marked special loads "Phone/icon_diaPay_detail2" and an ordinary one
    // "Phone/icon_diaPay_detail1". The active frame uses the same path with "_Active" added, so
    // both sprites must exist for each look.
    if (day != SpecialDay) {
        const std::string look = fmt::format("Phone/icon_diaPay_detail{}", config->IsSpecial ? 2 : 1);
        Object().Require<Image>().LoadSprite(look);
        Active->LoadSprite(look + "_Active");
    }
}

void AttendanceDayItem::OnTap()
{
    Wallet& wallet = Player().UserWorld.Wallet;
    // Tested first, so until the time is synchronized a tap gives just the tip, even on a day that
    // could only be looked at.
    if (!Game::Server->HasSynchronizeWebTime())
        return TipDialog::Show(TipType::Tip, Localize("[AttendanceDayItem.748d083a069384341ded6235278bf659]"));
    // A day that can't be claimed now, whether past or still to come, opens its details instead.
    if (!wallet.IsClaimable(m_Day))
        return Dialog::OpenDialog<AttendanceDayDialog>(AttendanceDayDialog::Data{Value, m_Day});
    // Taken off before the claim, so that a second tap during the stamp does nothing. UpdateData
    // puts the handler back when the stamp has landed.
    ClaimButton->OnClick.Clear();
    const AttendanceRewardConfig& config = *Value;
    // The claim is booked before any animation, so the reward doesn't hang on the stamp being
    // played to its end.
    wallet.ClaimAttendance(m_Day, config);
    Stamp();
    // The dialog's contents are copied into the callback, which then doesn't depend on what the
    // item shows when the delay is over.
    CallAfter(RewardDialogDelay,
              {this, [icon = config.Icon, scale = config.IconScale, name = Localize(config.Name),
                      desc = Localize(config.Desc)] {
                   Dialog::OpenDialog<NewRewardDialog>(NewRewardDialog::Data{icon, scale, name, desc});
               }});
}

void AttendanceDayItem::Stamp()
{
    AlreadyClaim->SetActive(true);
    AlreadyClaim->SetLocalScale({StampScale, StampScale});
    // When the stamp lands, UpdateData draws the item again from the wallet. That turns the
    // animated look into the stored state and makes the item tappable again.
    Tweens::Scale(*AlreadyClaim, 1, StampSeconds).Eased(Ease::InQuart).OnEnd(this, [this] {
        Tweens::ShakeRotation(Object(), ShakeStrength, ShakeSeconds, ShakeVibrato);
        PlayUISound(AudioEnum::UISound_Stamp);
        UpdateData(Value, m_Day);
    });
}

// Runs in WalletPanel::Init and again on every opening, so that the days show the claims made
// since.
void AttendancePanel::UpdateData(WalletPanel& walletPanel)
{
    BindButton(Return, AudioEnum::UISound_OpenTrend, {this, [this, wallet = Handle<WalletPanel>(walletPanel)] {
                                                          Object().SetActive(false);
                                                          if (wallet)
                                                              wallet->Refresh();
                                                      }});
    // Bound by reference on purpose: each item keeps a pointer to its element, and a local copy
    // would leave those pointers dangling.
    const std::vector<AttendanceRewardConfig>& rewards = Player().UserWorld.Wallet.CurrentRewards();
    // All items are hidden first, so a list shorter than the last one leaves no old days behind.
    for (const Handle<AttendanceDayItem>& slot : AttendanceDayItems)
        slot->Object().SetActive(false);
    // Stops at the shortest of the cycle, the rewards and the items at hand. Index 0 becomes day
    // 1.
    for (size_t index = 0; index < static_cast<size_t>(Wallet::DaysInCycle); ++index) {
        if (index >= rewards.size() || index >= AttendanceDayItems.size())
            break;
        AttendanceDayItems[index]->UpdateData(&rewards[index], static_cast<int>(index) + 1);
        AttendanceDayItems[index]->Object().SetActive(true);
    }
}

Wallet* WalletPanel::Data() const
{
    return &Player().UserWorld.Wallet;
}

void WalletPanel::Init()
{
    ApplicationBasePanel::Init();
    RegisterUIMessageReceiver(MessageKey::UpdateDiamond, {this, [this] { RefreshDiamond(); }});
    ExchangePanel->UpdateData(*this);
    AttendancePanel->UpdateData(*this);
    // Each of the page buttons brings its page up to date before showing it, so the page doesn't
    // come up in the state of its last opening.
    BindButton(DepositDiamonds, AudioEnum::UISound_TapPhone, {this, [this] {
                                                                  PurchasePanel->UpdateData(*this);
                                                                  PurchasePanel->Object().SetActive(true);
                                                              }});
    BindButton(Exchange, AudioEnum::UISound_TapPhone, {this, [this] {
                                                           ExchangePanel->RefreshPrices();
                                                           ExchangePanel->Object().SetActive(true);
                                                       }});
    BindButton(FreeButton, AudioEnum::UISound_TapPhone, {this, &WalletPanel::OnFreeDiamond});
    BindButton(Attendance, AudioEnum::UISound_TapPhone, {this, [this] {
                                                             AttendancePanel->UpdateData(*this);
                                                             AttendancePanel->Object().SetActive(true);
                                                         }});
}

void WalletPanel::Show()
{
    Refresh();
    // The event reports that the free-diamond offer was shown, so it isn't sent once today's
    // claims are used up. Refresh hides the remaining count on the same condition.
    if (Player().UserWorld.DailyReset.RemainFreeDiamondClaimCount <= 0)
        return;
    using enum gbuttonshowPara;
    Analytics::EventGameButtonShow(
        {{ad_type, "激励视频"}, {ad_position, "货币_免费钻石"}, {ad_position_type, "货币"}, {rit_id, ""}});
}

void WalletPanel::Refresh()
{
    Attendance->Object().At("ActivePoint").SetActive(Player().UserWorld.Wallet.CanClaimAttendanceReward);
    RefreshDiamond();
    const int remaining = Player().UserWorld.DailyReset.RemainFreeDiamondClaimCount;
    FreeDiamondCount->SetText(std::to_string(remaining));
    FreeDiamondCount->Object().Parent()->SetActive(remaining > 0);
}

// Lets the number run from what is on screen to what the player owns. CurrentCount follows each
// step, so a change in mid-count goes on from there: at 150 on the way from 100 to 200, a new
// balance of 300 runs from 150 to 300.
void WalletPanel::RefreshDiamond()
{
    // Without this an older count would go on writing to the same label. It ends all tweens held
    // by this panel, which matters if another one is ever added.
    Tweens::KillAll(*this);
    Tweens::Value<double>(this, CurrentCount, Diamonds(), CountSeconds, [this](double shown) {
        CurrentCount = shown;
        DiamondText->SetText(StoreShelves::Grouped(shown));
    });
}

void WalletPanel::OnFreeDiamond()
{
    if (Player().UserWorld.DailyReset.RemainFreeDiamondClaimCount <= 0)
        return TipDialog::Show(TipType::Tip, Localize("[WalletPanel.2de1abaac2aab4406daa870cc17b4e34]"));
    const CurrencyReward offer{CurrencyType::Diamond, DiamondRewardAdDialog::Diamonds};
    // The dialog gets its reward handler as it opens; Refresh then updates the balance and the
    // remaining claims together.
    Dialog::OpenDialog<DiamondRewardAdDialog>(offer, {this, [this](DiamondRewardAdDialog& dialog) {
                                                          dialog.OnReward = {this, [this] { Refresh(); }};
                                                      }});
}

void WalletPanel::OnDispose()
{
    ExchangePanel->Release();
    AttendancePanel->Release();
    // The purchase page disposes its rows and then releases itself, where the other two pages are
    // only released.
    PurchasePanel->Dispose();
}

} // namespace Gloamrun
