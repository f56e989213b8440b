/*
 * Shows one offer, lets the player choose a count by buttons or by typing, and buys that many.
 * Init stores the offer before ShowOffer reads it. The buttons, the typed text and the first
 * display all pass through SetBuyCount, which keeps the count, the price and the field in step.
 * Purchase hands that count to MarketRules; a refusal shows a tip and leaves the dialog open,
 * while a completed purchase saves the game and closes it.
 */
#include "meta/base/market/BlackMarketItemDetailDialog.h"

#include "config/ConfigComponent.h"
#include "config/store/ItemDatabase.h"
#include "engine/core/Format.h"
#include "engine/widgets/TextField.h"
#include "game/CenterControlComponent.h"
#include "meta/base/market/MarketRules.h"
#include "player/world/BlackMarket.h"
#include "ui/core/Screens.h"
#include "ui/dialogs/TipDialog.h"
#include "ui/hud/PopUpRewardTip.h"

#include <charconv>

namespace Gloamrun {

REGISTER_TYPES(BlackMarketItemDetailDialog);

namespace {

constexpr const char* AmountPattern = "##,##0";

} // namespace

void BlackMarketItemDetailDialog::Init(std::shared_ptr<MarketItem> offer)
{
    m_Offer = std::move(offer);
    BindClose(Back, AudioEnum::None);
    BindButton(Minus, AudioEnum::UISound_SubBtn, {this, [this] { SetBuyCount(m_BuyCount - 1); }});
    BindButton(Plus, AudioEnum::UISound_SubBtn, {this, [this] { SetBuyCount(m_BuyCount + 1); }});
    BuyCountInputField->OnEndEdit.Set(this, &BlackMarketItemDetailDialog::OnCountTyped);
    ShowOffer();
}

void BlackMarketItemDetailDialog::OnDispose()
{
    PlayUISound(AudioEnum::UISound_PutDownWoodBoard);
    Dialog::OnDispose();
}

void BlackMarketItemDetailDialog::ShowOffer()
{
    const ItemConfig* item = Game::Config->Get<ItemDatabase>()->FindItemConfig(m_Offer->ItemId);
    // For an item that the database lacks, Buy is left without its action, since that is bound at
    // the end.
    if (!item)
        return;
    Icon->SetSprite(item->Icon);
    Name->SetText(Localize(item->Name));
    Desc->SetText(Localize(item->Desc));
    Stock->SetText(std::to_string(m_Offer->BuyLimit));
    Source->SetText(Localize("[BlackMarketItemDetailDialog.136bf96e6a71f340e075ea5d1d806f6d]", Localize(item->Source)));
    MoneyIcon->SetSprite(m_Offer->GetIcon());
    PriceIcon->SetSprite(m_Offer->GetIcon());
    MoneyText->SetText(FormatValue(m_Offer->GetStock(), AmountPattern));
    SetBuyCount(1);
    BindButton(Buy, AudioEnum::UISound_IronBtn, {this, &BlackMarketItemDetailDialog::Purchase});
}

void BlackMarketItemDetailDialog::SetBuyCount(int64_t count)
{
    // With a stock of 4, asking for 5 gives 4 and asking for 0 gives 1, so the plus and minus
    // buttons need no limits of their own.
    m_BuyCount = MarketRules::ClampCount(*m_Offer, count);
    PriceText->SetText(FormatValue(MarketRules::GetPrice(*m_Offer, m_BuyCount), AmountPattern));
    BuyCountInputField->SetTextSilently(std::to_string(m_BuyCount));
}

void BlackMarketItemDetailDialog::OnCountTyped(const std::string& text)
{
    int64_t count = 0;
    const char* end = text.data() + text.size();
    const auto [parsedTo, error] = std::from_chars(text.data(), end, count);
    // The whole text has to be a number: an empty field, "12a" or a value too large for 64 bits
    // brings back the last count, while "-3" is read and then raised to 1. Going through
    // SetBuyCount in both cases also replaces the rejected text in the field.
    SetBuyCount(error == std::errc{} && parsedTo == end ? count : m_BuyCount);
}

void BlackMarketItemDetailDialog::Purchase()
{
    // Two fingers can lift in the same frame.
    if (Object().IsDoomed())
        return;
    switch (MarketRules::Buy(*m_Offer, m_BuyCount)) {
    case MarketRules::Outcome::OutOfStock:
        TipDialog::Show(TipType::Warning, Localize("[BlackMarketItemDetailDialog.d10bff45e62b1ebc3d123e9f56162b26]"));
        break;
    case MarketRules::Outcome::TooDear:
        TipDialog::Show(TipType::Tip, Localize("[BlackMarketItemDetailDialog.b80fcbfa1dac799a7424bc9cea311958]",
                                               m_Offer->GetLabel()));
        break;
    case MarketRules::Outcome::Bought:
        // The payout depends on the item and the count, not on the stock, so it can still be
        // worked out after the sale.
        if (const auto payout = MarketRules::GetPayout(*m_Offer, m_BuyCount))
            PopUpRewardTip::CreateTip(Buy->Object(), payout->Type, payout->Count);
        CenterControlComponent::SaveGame();
        Dispose();
        break;
    }
}

} // namespace Gloamrun
