/*
 * Fills a building's window from the configuration and the player's progress, and sells the
 * building's next level. OnShow keeps the type it is given, and the drawing, the language change
 * and the level-up button read it from there. ShowBuilding writes the top panel before it places
 * the list, because the list starts where the finished panel ends. A bought level is saved and
 * then drawn by running OnShow again. The black market's type is kept too, but ShowBuilding is
 * skipped for it, as its window has no such panel or list.
 */
#include "meta/base/BuildingWindow.h"

#include "config/UpgradeDatabase.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "game/CenterControlComponent.h"
#include "game/ResourceComponent.h"
#include "meta/base/BaseScreens.h"
#include "meta/base/BuildingRules.h"
#include "meta/base/MotherBaseBuilding.h"
#include "meta/base/UpgradeItem.h"
#include "player/UserData.h"
#include "ui/core/Screens.h"
#include "ui/dialogs/TipDialog.h"
#include "ui/hud/Main.h"
#include "ui/items/DemandItem.h"

namespace Gloamrun {

REGISTER_TYPES(BloodBuildingWindow, BrainBuildingWindow, EnergyBuildingWindow);

namespace {

constexpr float ListRightOffset = -10;
// The button stays where it is after a level-up, so the second half of a double tap would buy another.
constexpr double DoubleTapSeconds = 0.4;

void ShowCosts(SceneObject& content, std::span<const CurrencyReward> costs)
{
    // The panel is filled again after a level-up or a change of language, so the rows of the last
    // filling go first. The child named "Label" is no cost row and stays.
    for (SceneObject* child : content.Children()) {
        if (child->Name != "Label")
            child->Destroy();
    }
    for (const CurrencyReward& cost : costs) {
        auto& row = Instantiate("Item/MotherBase/CurrencyDemand", &content)->Require<DemandItem>();
        row.Init({.Icon = Game::Resource->GetCurrencyTypeIcon(cost.Type),
                  .Demand = GetDemandText(cost),
                  .IsEnough = UserData::Instance().CanAfford(cost.Type, cost.Count)});
    }
}

} // namespace

void BuildingWindow::OnInit()
{
    ExitButton->OnClick.Set(this, [this] { Hide(); });
    // Names and descriptions are written from the configuration, so an open window writes them again.
    RegisterUIMessageReceiver(MessageKey::ChangeLanguage, {this, [this] {
                                                               if (Object().IsActive())
                                                                   RewriteTexts();
                                                           }});
}

void BuildingWindow::RewriteTexts()
{
    if (m_MotherBaseBuildingType != MotherBaseBuildingType::BlackMarket)
        ShowBuilding();
}

void BuildingWindow::OnShow(const std::any& userData)
{
    // The pointer form of any_cast gives null for empty data or data of another type. The window
    // then opens with the type and contents it had before.
    if (const auto* type = std::any_cast<MotherBaseBuildingType>(&userData)) {
        m_MotherBaseBuildingType = *type;
        if (*type != MotherBaseBuildingType::BlackMarket)
            ShowBuilding();
    }
    SlideTeamButton(true);
    PlayUISound(AudioEnum::UISound_PanelOpen);
}

void BuildingWindow::OnHide(const std::any&)
{
    SlideTeamButton(false);
    PlayUISound(AudioEnum::UISound_PanelClose);
}

void BuildingWindow::ShowBuilding()
{
    const MotherBaseBuildingType type = m_MotherBaseBuildingType;
    const MotherBaseBuildingConfig& config = *BuildingRules::FindConfig(type);
    BuildingInfo->SetActive(true);
    Child<Image>(*BuildingInfo, "Picture").SetSprite(config.BuildTexture);
    Child<Label>(*BuildingInfo, "Name").SetText(Localize(config.Name));
    Child<Label>(*BuildingInfo, "Level").SetText(fmt::format("Lv.{}", BuildingRules::LevelOf(type)));
    Child<Label>(*BuildingInfo, "Content/Desc").SetText(Localize(config.Desc));

    const MotherBaseBuildingUpgradeConfig* next = BuildingRules::FindNextLevel(type);
    SceneObject& upgrade = BuildingInfo->At("Upgrade");
    upgrade.SetActive(next != nullptr);
    if (next)
        ShowNextLevel(upgrade, *next);

    // The texts and the upgrade panel, which is hidden at the top level, change the height of this
    // panel, so its layout is rebuilt before the size is read. With a height of 300 and a y of
    // -20, the list's top offset becomes -(300 + 20) = -320.
    Rect& info = Rect::Of(*BuildingInfo);
    info.RebuildLayout();
    ItemScrollRect->GetRect().SetOffsetMax({ListRightOffset, -(info.Size().y + std::abs(info.AnchoredPosition().y))});
    RefreshUpgradeItem(type);
    // Only a full redraw goes back to the top. A row's OnUpgrade calls RefreshUpgradeItem alone,
    // which leaves the scroll position as it is.
    ItemScrollRect->ScrollToStart();
}

void BuildingWindow::ShowNextLevel(SceneObject& panel, const MotherBaseBuildingUpgradeConfig& next)
{
    const std::string name = Localize(BuildingRules::FindConfig(m_MotherBaseBuildingType)->Name);
    Child<Label>(panel, "NextLevel").SetText(Format("<color=#C28850>Lv.{0}</color> {1}", next.Level, name));
    Child<Label>(panel, "UpgradeDesc").SetText(Localize(next.Desc));
    ShowCosts(panel.At("CostContent"), next.UpgradeCurrencyCost);

    const bool isAffordable = BuildingRules::CanLevelUp(m_MotherBaseBuildingType);
    Child<Label>(panel, "Button/Text")
        .SetKey(isAffordable ? "[BuildingWindow.cb9ddd2376e6713fa7fe32c1376713d2]"
                             : "[BuildingWindow.f001143c7f351d5c20e6d2784983e47d]");
    // Only the look changes here. The button still takes a tap when the level is too dear, and
    // LevelUp then answers with a tip.
    Child<Image>(panel, "Button")
        .LoadSprite(isAffordable ? "Ui/button_buildingLevelUp_Normal" : "Ui/button_buildingLevelUp_Disable");
    Child<Button>(panel, "Button").OnClick.Set(this, &BuildingWindow::LevelUp);
}

void BuildingWindow::LevelUp()
{
    // A level bought at 10.0 makes taps before 10.4 do nothing. A refused purchase sets no such
    // pause, so its tip can show again at once.
    if (Time::RealNow() < m_NextLevelUpTime)
        return;
    if (!BuildingRules::BuyLevel(m_MotherBaseBuildingType)) {
        TipDialog::Show(TipType::Tip, Localize("[BuildingWindow.9915fcfe9df6a154686600a1318af3bf]"));
        return;
    }
    m_NextLevelUpTime = Time::RealNow() + DoubleTapSeconds;
    Game::CenterControl->SaveAndUpload();
    OnShow(m_MotherBaseBuildingType);
    // The level was paid from currency that other buildings' next levels may need too, so every
    // sign is checked again, not just this building's.
    MotherBaseBuilding::RefreshAllUpgradeSigns();
}

void BuildingWindow::RefreshUpgradeItem(MotherBaseBuildingType type)
{
    // Rows are hidden, not destroyed, and the offered ones are shown again below. A row whose line
    // is no longer offered simply stays hidden.
    for (SceneObject* row : ItemScrollRect->Content->Object().Children())
        row->SetActive(false);
    for (const BuildingRules::OfferedLine& offered : BuildingRules::GetOfferedLines(type)) {
        UpgradeItem& row = FindOrMakeRow(offered.Line->Id);
        SetShown(row, true);
        row.MaxLimitUpgradeLevel = offered.Cap;
        row.UpdateData(offered.Line);
        // The mask gets the level after the present one: at level 2 it is given 3.
        row.SetIsNeedMask(offered.IsMasked, BuildingRules::LevelOf(type) + 1);
    }
}

// A row is found by its object's name, which is the line's id as text, so renaming a row would
// lead to a second one for the same line. The listener is added only when the row is made; a
// reused row would otherwise refill the list several times per upgrade.
UpgradeItem& BuildingWindow::FindOrMakeRow(int upgradeId)
{
    SceneObject& content = ItemScrollRect->Content->Object();
    const std::string name = std::to_string(upgradeId);
    if (const SceneObject* found = content.Find(name))
        return found->Require<UpgradeItem>();
    UpgradeItem& row = Make<UpgradeItem>(ItemPrefab, content);
    row.Object().Name = name;
    row.OnUpgrade.Add(this, [this] { RefreshUpgradeItem(m_MotherBaseBuildingType); });
    return row;
}

} // namespace Gloamrun
