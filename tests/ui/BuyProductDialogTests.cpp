/*
 * Tests the dialog that buys a number of units of one product, and the store entry that leads to
 * it. The fixture builds the product, 5 blood for 40 money with a limit of 3, and records what is
 * delivered and how often the dialog reports a purchase. The tests type or tap a count, press Buy
 * and compare the player's currencies, the stock left and those records.
 */
#include "config/EnumLabel.h"
#include "engine/widgets/TextField.h"
#include "game/support/HudTest.h"
#include "meta/store/Purchases.h"
#include "meta/store/StorePanel.h"
#include "ui/core/Screens.h"
#include "ui/dialogs/BuyProductDialog.h"
#include "ui/dialogs/TipDialog.h"
#include "ui/hud/HUDComponent.h"

namespace {

using namespace Gloamrun;
using namespace Testing;

class BuyProduct : public HudTest {
protected:
    BuyProduct()
    {
        auto bones = std::make_shared<GeneralProductConfig>();
        bones->Guid = "bones";
        bones->Name = "[Item.Bone]";
        bones->BuyLimit = 3;
        bones->Cost = {CurrencyType::Money, 40};
        bones->GoalRewards = {GoalReward::GetGoalReward(CurrencyType::Blood, 5)};
        Product = bones;
        // Each purchase must arrive as a list with one entry, which names the product and the
        // count.
        Purchases::Delivered.Add(Forever, [this](const Purchases::ProductList& list) {
            ASSERT_EQ(list.size(), 1u);
            EXPECT_EQ(list[0].Product, Product);
            BoughtCounts.push_back(list[0].Count);
        });
    }

    // The listener is owned by Forever and holds a pointer to this fixture, so without the
    // clearing a later delivery would call into a destroyed object.
    ~BuyProduct() override { Purchases::Delivered.Clear(); }

    BuyProductDialog& OpenIt()
    {
        BuyProductDialog& dialog = Open<BuyProductDialog>(Product);
        dialog.OnBuy.Add(Forever, [this] { ++Refreshes; });
        return dialog;
    }

    std::shared_ptr<const ProductBaseConfig> Product;
    std::vector<int> BoughtCounts;
    int Refreshes = 0;
};

TEST_F(BuyProduct, TheCountStaysWithinTheStockLeft)
{
    BuyProductDialog& dialog = OpenIt();
    // One is the least count while there is stock, so Sub changes nothing here.
    Tap("BuyProductDialog/Sub");
    EXPECT_EQ(dialog.BuyCount, 1);
    // Four taps from 1 would give 5, but the limit stops the count at 3, and 3 times 40 is the 120
    // below.
    for (int tap = 0; tap < 4; ++tap)
        Tap("BuyProductDialog/Add");
    EXPECT_EQ(dialog.BuyCount, 3);
    EXPECT_EQ(TextOf("BuyProductDialog/Cost"), "120");

    // Each pair holds what is typed and what the field then shows, brought into the range 1 to 3.
    // The last pair leaves the count at 2, on which the checks of the emptied field rest: 2 times
    // 40 is 80.
    const std::pair<const char*, const char*> typed[] = {{"0", "1"}, {"-4", "1"}, {"9", "3"}, {"2", "2"}};
    for (const auto& [text, shown] : typed) {
        dialog.BuyCountInputField->SetText(text);
        EXPECT_EQ(dialog.BuyCountInputField->Text(), shown) << text;
    }
    // An emptied field keeps the last count and price, and buys nothing.
    dialog.BuyCountInputField->SetText("");
    EXPECT_EQ(dialog.BuyCount, 2);
    EXPECT_EQ(TextOf("BuyProductDialog/Cost"), "80");
    Tap("BuyProductDialog/Buy");
    EXPECT_TRUE(BoughtCounts.empty());
    EXPECT_TRUE(Shows("BuyProductDialog"));
}

TEST_F(BuyProduct, PaysCountsAndDeliversEachUnit)
{
    // Three units cost 120 of the 150, which leaves 30, and bring 3 times 5 blood.
    Player().AddCurrency(CurrencyType::Money, 150);
    const double blood = Player().GetCurrencyValue(CurrencyType::Blood);
    OpenIt().BuyCountInputField->SetText("3");
    Tap("BuyProductDialog/Buy");
    StepFrames(2);
    EXPECT_EQ(Player().GetCurrencyValue(CurrencyType::Money), 30);
    EXPECT_EQ(Player().GetCurrencyValue(CurrencyType::Blood), blood + 15);
    EXPECT_EQ(ProductPurchase::Remaining(*Product), 0);
    // Three units make one delivery with a count of 3, not three deliveries.
    EXPECT_EQ(BoughtCounts, std::vector{3});
    EXPECT_EQ(Refreshes, 1);
    EXPECT_FALSE(Shows("BuyProductDialog"));

    // Sold out: the field shows no unit to buy, and Buy says so and takes nothing.
    BuyProductDialog& again = OpenIt();
    // With no stock left the least count of 1 gives way to 0.
    EXPECT_EQ(again.BuyCount, 0);
    Tap("BuyProductDialog/Buy");
    StepSeconds(0.5);
    EXPECT_TRUE(Shows("TipDialog"));
    EXPECT_EQ(TextOf("TipDialog/Content"), Localize("[BuyProductDialog.61c655ed77fc1e16f3c3bcc60294efce]"));
    EXPECT_EQ(Player().GetCurrencyValue(CurrencyType::Money), 30);
    EXPECT_EQ(BoughtCounts.size(), 1u);
}

// Two units cost 80 and the player has 50. The purchase fails as a whole: the one unit that the
// money would cover is not sold either, so money and stock stay as they were.
TEST_F(BuyProduct, APlayerShortOfTheCurrencyIsToldWhichAndPaysNothing)
{
    Player().AddCurrency(CurrencyType::Money, 50);
    OpenIt().BuyCountInputField->SetText("2");
    Tap("BuyProductDialog/Buy");
    StepSeconds(0.5);
    // Looks just for the currency's label, so the words around it are free to change.
    EXPECT_THAT(TextOf("TipDialog/Content"), testing::HasSubstr(EnumLabel::GetCurrencyTypeLabel(CurrencyType::Money)));
    EXPECT_EQ(Player().GetCurrencyValue(CurrencyType::Money), 50);
    EXPECT_EQ(ProductPurchase::Remaining(*Product), 3);
    Photograph("BuyProductShort");
}

// An entry that the player cannot pay for looks it, yet still opens the product, whose dialog says what is missing.
TEST_F(BuyProduct, AnEntryShowsWhetherItsPriceCanBePaid)
{
    auto& entry = Make<StoreItem>(Assets::Require<Template>("Item/StoreItem"), Game::HUD->DialogRoot);
    entry.Init(Product.get());
    // Asks for the sprite anew at each call, since Refresh replaces it.
    const auto button = [&] { return entry.Buy->Object().Require<Image>().GetSprite().Address(); };
    EXPECT_EQ(button(), "Ui/button_disabled");
    EXPECT_TRUE(entry.Buy->IsInteractable());
    // Exactly the price is enough to make the entry look payable.
    Player().AddCurrency(CurrencyType::Money, 40);
    entry.Refresh();
    EXPECT_EQ(button(), "Ui/button_main");
}

} // namespace
