/*
 * Fills the store page and its shelf lists, and opens the purchase dialog for a tapped product.
 * StorePanel binds its four shelf buttons once in Init, and each Show rebuilds the recommendations
 * and the daily surprises. A shelf button refills the one shared ProductListPanel and then shows
 * it. Purchases go through OpenBuyProduct, whose callback leads back to the card or list, so that
 * the sold-out mark, the balance and the price colours follow the player's new state.
 */
#include "meta/store/StorePanel.h"

#include "config/ConfigComponent.h"
#include "config/store/StoreDatabase.h"
#include "engine/widgets/ScrollView.h"
#include "meta/phone/SmartPhoneWindow.h"
#include "meta/store/PriceButton.h"
#include "meta/store/StoreShelves.h"
#include "online/ServerComponent.h"
#include "player/UserData.h"
#include "ui/core/Screens.h"
#include "ui/dialogs/BuyProductDialog.h"

namespace Gloamrun {

REGISTER_TYPES(DailySurpriseItem, RandomRecommendItem, StoreItem, ProductListPanel, TimeText, StorePanel);

namespace {

constexpr int HoursOnTheClock = 12;

// Icons come from atlases of different scales, so the template's frame sizes them.
void ShowIcon(Handle<Image> image, const Asset<Sprite>& sprite)
{
    image->SetSprite(sprite);
}

const StoreDatabase& Shelves()
{
    return *Game::Config->Get<StoreDatabase>();
}

} // namespace

void OpenBuyProduct(std::shared_ptr<const ProductBaseConfig> product, Callback<> bought)
{
    Dialog::OpenDialogUnder<BuyProductDialog>(
        SmartPhoneWindow::PageDialogParent(), std::move(product),
        {bought.GetOwner(), [bought](BuyProductDialog& dialog) { dialog.OnBuy.Add(bought); }});
}

// Sets what stays fixed for the product and binds the tap. Refresh only reads the remaining count
// again, so it can run after each purchase without binding anything anew.
void DailySurpriseItem::OnInit()
{
    ShowIcon(Icon, Value->Icon);
    // A reduced supply's line is made here, in rich text, and is no key.
    Info->SetText(Value->Addition.starts_with('[') ? Localize(Value->Addition) : Value->Addition);
    BindButton(Button, AudioEnum::UISound_TapPhone, {this, [this] {
                                                         OpenBuyProduct(Value, {this, [this] { Refresh(); }});
                                                     }});
}

void DailySurpriseItem::Refresh()
{
    SoldOut->SetActive(ProductPurchase::Remaining(*Value) <= 0);
}

// The callback passed to the dialog is empty because this card shows just an icon and a name, and
// neither changes with a purchase.
void RandomRecommendItem::Refresh()
{
    ShowIcon(Icon, Value->Icon);
    Name->SetText(Localize(Value->Name));
    BindButton(Buy, AudioEnum::UISound_TapPhone, {this, [this] { OpenBuyProduct(Value->Clone(), {}); }});
}

// The dialog takes shared ownership while Value is a plain pointer here, so the dialog gets a
// clone. A purchase reports through OnBuy, which lets the owning list update its other entries
// too.
void StoreItem::Refresh()
{
    ShowIcon(Icon, Value->Icon);
    Name->SetText(Localize(Value->Name));
    Desc->SetText(Localize(Value->Desc));
    Cost->SetText(std::to_string(Value->Cost.Count));
    ShowPayable(*Buy, *Cost, Value->Cost);
    BindButton(Buy, AudioEnum::UISound_TapPhone, {this, [this] {
                                                      OpenBuyProduct(Value->Clone(), {this, [this] { OnBuy(); }});
                                                  }});
}

// Starts each Init with an empty list, since the same panel serves all the shelves. The call to
// Refresh is what brings the balance up to date.
void ProductListPanel::Clear()
{
    Refresh();
    ScrollRect->Content->Object().DestroyChildren();
    BindButton(Return, AudioEnum::UISound_OpenTrend, {this, [this] { Object().SetActive(false); }});
}

void ProductListPanel::Add(const ProductBaseConfig& product)
{
    Gloamrun::StoreItem& entry = Make<Gloamrun::StoreItem>(StoreItem, &ScrollRect->Content->Object());
    entry.Init(&product);
    // One purchase lowers the balance shared by all entries, so the whole panel is refreshed and
    // not just the entry that was bought.
    entry.OnBuy = {this, [this] { Refresh(); }};
}

void ProductListPanel::Refresh()
{
    Balance->SetText(StoreShelves::Grouped(UserData::Instance().GetCurrency(CurrencyType::Diamond).Value));
    // What is left may no longer pay for every entry.
    for (SceneObject* child : ScrollRect->Content->Object().Children()) {
        if (auto* entry = child->Get<Gloamrun::StoreItem>())
            entry->Refresh();
    }
}

void TimeText::OnUpdate()
{
    // Without a server component there is no network time, and the label keeps its last text.
    if (!Game::Server)
        return;
    const DateTime now = Game::Server->NetworkTime();
    // 13:05 leaves 1 and shows "01:05". Midnight and noon both leave 0, which is shown as 12, so
    // 00:30 reads "12:30".
    const int hour = now.Hour() % HoursOnTheClock;
    Text->SetText(fmt::format("{:02}:{:02}", hour == 0 ? HoursOnTheClock : hour, now.Minute()));
}

// The handler keeps a reference to `products`, so the container must outlive the button's binding.
// The shelves passed by Init belong to the store database and are not temporaries.
template <class Products>
void StorePanel::BindShelf(Handle<Button> button, const Products& products)
{
    BindButton(button, AudioEnum::UISound_TapPhone, {this, [this, &products] {
                                                         ProductListPanel->Init(products);
                                                         ProductListPanel->Object().SetActive(true);
                                                     }});
}

void StorePanel::Init()
{
    ApplicationBasePanel::Init();
    BindShelf(Permission, Shelves().PermissionProdcuts);
    BindShelf(Supplies, Shelves().SuppliesProdcuts);
    BindShelf(VeryChoosy, Shelves().ItemProdcuts);
    BindShelf(GiftPack, Shelves().GiftPackProdcuts);
}

void StorePanel::Show()
{
    Refresh();
}

void StorePanel::Refresh()
{
    // Recommendations shuffles on each call, so the old cards are dropped and the row is built
    // anew whenever the page is shown.
    RandomRecommendContent->DestroyChildren();
    for (const ProductBaseConfig* product : StoreShelves::Recommendations())
        Make<Gloamrun::RandomRecommendItem>(RandomRecommendItem, RandomRecommendContent).Init(product);
    // The draw has to come before the read: DailySurprises only turns the stored keys into
    // products and draws nothing itself.
    StoreShelves::CheckDailySurprise();
    const std::vector<std::shared_ptr<ProductBaseConfig>> surprises = StoreShelves::DailySurprises();
    // The scene fixes the number of slots. With four slots and two surprises, slots 0 and 1 are
    // filled and 2 and 3 hidden; surprises beyond the last slot are not shown.
    for (size_t index = 0; index < DailySurpriseItems.size(); ++index) {
        const bool isShown = index < surprises.size();
        DailySurpriseItems[index]->Object().SetActive(isShown);
        if (isShown)
            DailySurpriseItems[index]->Init(surprises[index]);
    }
}

} // namespace Gloamrun
