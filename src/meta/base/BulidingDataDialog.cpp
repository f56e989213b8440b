/*
 * Shows what a lot's building is and needs, and hands the player's decision back to that lot. Init
 * draws the texts, the requirement rows and the button from the building's configuration while the
 * panel grows in. The dialog takes no payment itself: Construct starts closing it and then calls
 * the lot's TryConstruct, which pays. m_HasDestroy is set as soon as closing starts and keeps both
 * Hide and Construct from running again.
 */
#include "meta/base/BulidingDataDialog.h"

#include "config/ConfigComponent.h"
#include "config/store/ItemDatabase.h"
#include "game/ResourceComponent.h"
#include "meta/base/BaseScreens.h"
#include "meta/base/BuildingRules.h"
#include "meta/base/MotherBaseController.h"
#include "meta/base/MotherBaseEmptyBuilding.h"
#include "player/UserData.h"
#include "ui/core/Screens.h"
#include "ui/items/DemandItem.h"

namespace Gloamrun {

REGISTER_TYPES(BulidingDataDialog);

namespace {

constexpr float ScaleSeconds = 0.2f;

struct ButtonLook {
    const char* Sprite;
    Color Text;
    Color Outline;
};

constexpr ButtonLook Ready{"Ui/base_build_Normal", Color::FromBytes(247, 241, 222), Color::FromBytes(169, 74, 69)};
constexpr ButtonLook Lacking{"Ui/base_build_Disable", Color::FromBytes(216, 210, 203), Color::FromBytes(77, 74, 68)};

} // namespace

void BulidingDataDialog::Init(Handle<MotherBaseEmptyBuilding> lot)
{
    m_Lot = lot;
    Object().Require<Button>().OnClick.Set(this, &BulidingDataDialog::Hide);
    BindButton(Close, AudioEnum::UISound_IronBtn, {this, &BulidingDataDialog::Hide});
    Panel->SetLocalScale(0);
    ScalePanel(Panel, 1, ScaleSeconds);

    // The ways to close are bound before this test, so a dialog without a lot or configuration can
    // still be left, though nothing in it is filled in.
    const MotherBaseBuildingConfig* config = lot ? BuildingRules::FindConfig(lot->Building->BuildingType) : nullptr;
    if (!config)
        return;
    Picture->SetSprite(config->BuildTexture);
    BuildingName->SetText(Localize(config->Name));
    Desc->SetText(Localize(config->Desc));
    ShowRequirements(*config);
    ShowButton(BuildingRules::CanConstruct(lot->Building->BuildingType));
}

void BulidingDataDialog::OnOpen()
{
    PlayUISound(AudioEnum::UISound_LevelDialogShow);
}

void BulidingDataDialog::Hide()
{
    // The exchange returns the old value, so only the first call starts the shrinking. The dialog
    // is disposed of when that tween ends, not at once.
    if (!std::exchange(m_HasDestroy, true))
        ScalePanel(Panel, 0, ScaleSeconds).OnEnd(this, &BulidingDataDialog::Dispose);
}

void BulidingDataDialog::ShowRequirements(const MotherBaseBuildingConfig& config)
{
    const auto addRow = [this](DemandData demand) {
        Instantiate("Item/SquareDemandItem", ProgressContent.Get())
            ->Require<SquareDemandItem>()
            .Init(std::move(demand));
    };
    const UserData& player = UserData::Instance();
    for (const CurrencyReward& cost : config.ConstructionCurrencyCost) {
        addRow({.Icon = Game::Resource->GetCurrencyTypeHDIcon(cost.Type),
                .Demand = GetDemandText(cost),
                .IsEnough = player.CanAfford(cost.Type, cost.Count)});
    }
    for (const ItemRequire& required : config.ItemRequires) {
        // An id that the database does not know adds no row. The button does not depend on the
        // rows, since its state comes from CanConstruct.
        if (const ItemConfig* item = Game::Config->Get<ItemDatabase>()->FindItemConfig(required.Id)) {
            addRow({.Icon = item->Icon,
                    .Demand = fmt::format("{}/{}", player.GetItemCount(required.Id), required.Count),
                    .IsEnough = player.CanUse(required.Id),
                    .IsItem = true});
        }
    }
}

void BulidingDataDialog::ShowButton(bool isEnough)
{
    const ButtonLook& look = isEnough ? Ready : Lacking;
    ConstructBtn->Object().Require<Image>().LoadSprite(look.Sprite);
    Label& text = ConstructBtn->Object().At("Text").Require<Label>();
    text.SetColor(look.Text);
    text.SetOutlineColor(look.Outline);
    Tip->SetActive(!isEnough);
    ConstructBtn->SetInteractable(isEnough);
    BindButton(ConstructBtn, AudioEnum::UISound_IronBtn, {this, &BulidingDataDialog::Construct});
}

void BulidingDataDialog::Construct()
{
    // The panel takes 0.2 seconds to shrink, and a second tap on the button in that time must not
    // pay again.
    if (m_HasDestroy || !m_Lot)
        return;
    Hide();
    m_Lot->TryConstruct();
    // The payment may leave too little for other lots, so their cost icons are drawn again, and
    // only after TryConstruct has spent it.
    m_Lot->Object().GetInParents<MotherBaseController>()->RefreshMaterialShow();
}

} // namespace Gloamrun
