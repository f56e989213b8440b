/*
 * Takes a lot from its first tap to a standing building. Tap moves the camera and opens the
 * dialog, the dialog calls TryConstruct, and once that has paid, BeginConstruction starts the
 * countdown that ends in ConstructionComplete. OnEnabled finds the lot's stage in UserData: a
 * pending building begins its countdown, a complete one replaces the lot, and a lot tapped before
 * shows its costs. HasClick guards this lot, s_ApproachedLot the glide to any lot, and the shared
 * CanClick the whole base during a countdown.
 */
#include "meta/base/MotherBaseEmptyBuilding.h"

#include "config/ConfigComponent.h"
#include "config/store/ItemDatabase.h"
#include "engine/core/Format.h"
#include "engine/core/Lists.h"
#include "engine/core/Time.h"
#include "engine/gfx/SceneSprite.h"
#include "engine/widgets/WorldText.h"
#include "framework/utility/Coroutine.h"
#include "framework/utility/Math.h"
#include "game/ResourceComponent.h"
#include "meta/base/BuildingRules.h"
#include "meta/base/BulidingDataDialog.h"
#include "meta/base/MotherBaseController.h"
#include "player/UserData.h"
#include "story/Event.h"
#include "ui/core/Screens.h"
#include "ui/dialogs/AnnouncementDialogs.h"
#include "ui/hud/Main.h"

namespace Gloamrun {

REGISTER_TYPES(MotherBaseEmptyBuilding);

namespace {

constexpr float CloseUpCameraSize = 17.5f;
constexpr float MaterialSpacing = 1.45f;
constexpr int SecondsPerMinute = 60;

// The lot that the camera is gliding to. A tap on another meanwhile would open a second dialog.
Handle<MotherBaseEmptyBuilding> s_ApproachedLot;

void AnnounceBuilding(MotherBaseBuildingType type)
{
    // This entry is removed when the announcement is disposed of, not when it opens. The callbacks
    // are bound to Forever and hold only the type, because the lot is switched off right after
    // this call.
    const auto settle = [type] { RemoveFirst(UserData::Instance().PendingConstructions, type); };
    const auto opened = [settle](NewBuildingDialog& dialog) { dialog.OnDisposeCallback.Add(Forever, settle); };
    Dialog::OpenDialog<NewBuildingDialog>(BuildingRules::FindConfig(type), {Forever, opened});
}

} // namespace

void MotherBaseEmptyBuilding::OnEnabled()
{
    const UserData& player = UserData::Instance();
    const MotherBaseBuildingType type = Building->BuildingType;
    // Lots look alike: each is named after what it becomes.
    if (const MotherBaseBuildingConfig* config = BuildingRules::FindConfig(type))
        Object().At("Title/Name").Require<WorldText>().SetKey(config->Name);
    // HasClick stays true once construction has begun, so enabling the lot again cannot start a
    // second countdown beside the first. Pending is tested before complete, so a building that is
    // both still gets its countdown and announcement.
    if (Contains(player.PendingConstructions, type) && !HasClick) {
        BeginConstruction();
    } else if (player.IsBuildingConstructionComplete(type)) {
        SetShown(Building, true);
        Object().SetActive(false);
    } else if (Contains(player.EmptyBaseNewTip, type)) {
        NewTip->SetActive(false);
        UpdateMaterialShow();
    }
}

void MotherBaseEmptyBuilding::OnDestroyed()
{
    // CanClick is static and would outlast this lot. If the base is left in the middle of a
    // countdown, nothing else here would unlock the taps and the HUD.
    if (m_IsCountingDown)
        SetCountingDown(false);
}

void MotherBaseEmptyBuilding::UpdateUI()
{
    // RefreshMaterialShow reaches lots that were never tapped as well, and those keep their tip
    // instead of the costs.
    if (!NewTip->IsActive())
        UpdateMaterialShow();
}

void MotherBaseEmptyBuilding::UpdateMaterialShow()
{
    MaterialsGroup->DestroyChildren();
    const MotherBaseBuildingConfig* config = BuildingRules::FindConfig(Building->BuildingType);
    if (!config)
        return;

    const UserData& player = UserData::Instance();
    // Children that still count after DestroyChildren are left out of the layout by starting
    // behind them.
    const int firstIndex = MaterialsGroup->ChildCount();
    for (const CurrencyReward& cost : config->ConstructionCurrencyCost)
        AddMaterial(Game::Resource->GetCurrencyTypeIcon(cost.Type), player.CanAfford(cost.Type, cost.Count),
                    Utility::Math::GetDoubleString(static_cast<double>(cost.Count)));
    for (const ItemRequire& required : config->ItemRequires) {
        if (const ItemConfig* item = Game::Config->Get<ItemDatabase>()->FindItemConfig(required.Id))
            AddMaterial(item->Icon, player.CanUse(required.Id), std::to_string(required.Count));
    }

    const auto materials = MaterialsGroup->Children().subspan(firstIndex);
    // Centres the row: three icons stand at -1.45, 0 and 1.45, two at -0.725 and 0.725. The signed
    // size keeps the subtraction sound for an empty row, where the loop then does nothing.
    float x = -MaterialSpacing * (std::ssize(materials) - 1) / 2;
    for (SceneObject* material : materials)
        material->SetLocalPosition(Vec2{std::exchange(x, x + MaterialSpacing), 0});
}

void MotherBaseEmptyBuilding::AddMaterial(const Asset<Sprite>& icon, bool isEnough, const std::string& amount)
{
    SceneObject& material = *Instantiate("Item/MotherBase/MaterialItem", MaterialsGroup.Get());
    material.At("Icon").Require<SceneSprite>().Sprite = icon;
    material.At("Enough").Require<SceneSprite>().SetEnabled(isEnough);
    material.At("Count").Require<WorldText>().SetText(amount);
}

void MotherBaseEmptyBuilding::Tap()
{
    // The first test covers a countdown anywhere in the base, the second this lot's own tap or
    // construction, the third a glide to another lot.
    if (!MotherBaseBuilding::CanClick || HasClick || s_ApproachedLot)
        return;
    HasClick = true;
    s_ApproachedLot = this;
    if (NewTip->IsActive()) {
        // The record makes OnEnabled show the costs at once the next time, without the tip.
        AddIfAbsent(UserData::Instance().EmptyBaseNewTip, Building->BuildingType);
        NewTip->SetActive(false);
        UpdateMaterialShow();
    }
    Game::MainHUD()->SetUIInteractable(false);
    MotherBaseController::Focus(Object(), CloseUpCameraSize).OnEnd(this, &MotherBaseEmptyBuilding::OpenDialog);
}

void MotherBaseEmptyBuilding::OpenDialog()
{
    // The locks that Tap set last until the dialog is open. HasClick is cleared too, so that the
    // lot can be tapped again if the player closes the dialog without building.
    const auto opened = [this](BulidingDataDialog&) {
        HasClick = false;
        s_ApproachedLot = nullptr;
        Game::MainHUD()->SetUIInteractable(true);
    };
    Dialog::OpenDialog<BulidingDataDialog>(Handle<MotherBaseEmptyBuilding>(this), {this, opened});
}

bool MotherBaseEmptyBuilding::TryConstruct()
{
    const MotherBaseBuildingType type = Building->BuildingType;
    // Payment comes first, and a refusal leaves the lot as it was, with no events run and no
    // countdown.
    if (!BuildingRules::PayForConstruction(type))
        return false;
    Utility::Coroutine::Run(Event::RoutineKey,
                            Event::RunEvent(BuildingRules::FindConfig(type)->OnClickConstructEvents));
    BeginConstruction();
    return true;
}

// Reached after a payment and also from OnEnabled for a pending building, so nothing is charged
// here.
void MotherBaseEmptyBuilding::BeginConstruction()
{
    HasClick = true;
    Object().At("base_empty").SetActive(false);
    NewTip->SetActive(false);
    MaterialsGroup->SetActive(false);
    // The countdown names the building itself.
    Object().At("Title").SetActive(false);
    SetShown(Building, true);
    Building->SetUnderConstruction(true);
    PlayUISound(AudioEnum::UISound_MetalCollision);
    StartRoutine(this, CountDown());
}

Routine MotherBaseEmptyBuilding::CountDown()
{
    SceneObject& progress = *Instantiate("Item/MotherBase/ConstructionProgress", BuildingCanvas.Get());
    SceneObject& scaffolding = *Instantiate("Scene/MotherBase/base_bulidingWaiting1", &Object());
    progress.At("BuildingName").Require<Label>().SetKey(BuildingRules::FindConfig(Building->BuildingType)->Name);
    SetCountingDown(true);

    // Each pass takes off one frame's time. At 7.98 the text is 0:07 and the fill 0.9975; the last
    // pass may fall slightly below zero, which the cast turns into 0:00.
    for (float remaining = ConstructionSeconds; remaining > 0;) {
        remaining -= Time::Delta();
        co_await Utility::WaitFor::EndOfFrame;
        const int seconds = static_cast<int>(remaining);
        progress.At("Tip").Require<Label>().SetText(
            Format("{0:0}:{1:00}", seconds / SecondsPerMinute, seconds % SecondsPerMinute));
        progress.At("Background/Fill").Require<Image>().SetFill(remaining / ConstructionSeconds);
    }

    progress.Destroy();
    scaffolding.Destroy();
    ConstructionComplete();
}

void MotherBaseEmptyBuilding::ConstructionComplete()
{
    // Completion is recorded before RefreshUpgradeSign asks whether the next level can be bought.
    // The lot is switched off last, since the countdown that called this runs on it.
    BuildingRules::CompleteConstruction(Building->BuildingType);
    Building->SetUnderConstruction(false);
    SetCountingDown(false);
    AnnounceBuilding(Building->BuildingType);
    Building->RefreshUpgradeSign();
    Object().SetActive(false);
}

void MotherBaseEmptyBuilding::SetCountingDown(bool isCountingDown)
{
    m_IsCountingDown = isCountingDown;
    MotherBaseBuilding::CanClick = !isCountingDown;
    // OnDestroyed comes through here as well, when the HUD may already be gone.
    if (Main* hud = Game::MainHUD())
        hud->SetUIInteractable(!isCountingDown);
}

} // namespace Gloamrun
