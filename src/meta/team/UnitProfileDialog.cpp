/*
 * Shows a unit's profile on three tabs: its present values, its next level with experience and
 * cost, and its skins. Init wires the tabs and fills every panel; after that each action goes
 * through ZombieRules, and the panel concerned is rebuilt from UserData when it succeeds. The skin
 * tab browses with m_SelectSkinIndex, which starts at the skin in use and changes nothing in the
 * player's data until the equip button is pressed. Closing passes the changes on to the team
 * editor and its roster entries.
 */
#include "meta/team/UnitProfileDialog.h"

#include "config/ConfigComponent.h"
#include "config/Constant.h"
#include "config/NumericalSetup.h"
#include "config/units/UnitDatabase.h"
#include "config/units/UnitSkinDatabase.h"
#include "engine/core/Format.h"
#include "engine/widgets/Layouts.h"
#include "engine/widgets/Rect.h"
#include "engine/widgets/Toggle.h"
#include "framework/core/Log.h"
#include "meta/base/BaseScreens.h"
#include "meta/base/ZombieUpGradeShowDialog.h"
#include "meta/team/EditTeamWindow.h"
#include "meta/team/ZombieRules.h"
#include "online/AnalyticsEvents.h"
#include "player/UserData.h"
#include "ui/core/Screens.h"
#include "ui/dialogs/TipDialog.h"

namespace Gloamrun {

REGISTER_TYPES(UnitProfileDialog);

namespace {

// The anchored x of a tab: a selected one stands 30 units further along than the others.
constexpr float TabOnX = 65;
constexpr float TabOffX = 35;
constexpr float TabSlideSeconds = 0.2f;
constexpr float ExpBarWidth = 580;
constexpr float ExpBarHeight = 28;
// Units per picture pixel at the smallest size, so a picture 20 pixels wide gets a cell of at
// least 100.
constexpr float SkinCellScale = 5;
// What the gaps between the skin pictures take at most.
constexpr float SkinRoomMargin = 40;

void SetRow(SceneObject& panel, std::string_view row, std::string_view labelKey, const std::string& value)
{
    // The row must exist somewhere below the panel, since the result of the search is dereferenced
    // at once.
    SceneObject& line = *panel.FindDescendant(row);
    // By key, so that the row follows a change of language while the profile is open.
    line.At("Label").Require<Label>().SetKey(std::string(labelKey));
    line.At("Value").Require<Label>().SetText(value);
}

std::string Rate(float rate, const char* format, const char* fallback)
{
    // An infinite or NaN rate has no sensible number to print, so the caller's fallback text
    // stands in for it.
    return std::isfinite(rate) ? Format(format, rate) : fallback;
}

// A value now, or now and after the next level when that raises it by as much as shows.
std::string Rise(float now, float next, const char* format)
{
    // Both values are compared as formatted text, not just as numbers. With no decimals, 10.2 and
    // 10.4 both print as 10, so only "10" is shown, while 12 and 13 give "12 -> 13". A value that
    // falls shows only the present one.
    const std::string before = Format(format, now);
    const std::string after = Format(format, next);
    return next > now && after != before ? before + " -> " + after : before;
}

std::string RiseRate(float now, float next)
{
    // One rate that isn't finite is enough to drop the comparison, as an arrow to or from infinity
    // would say nothing.
    if (!std::isfinite(now) || !std::isfinite(next))
        return "0.00";
    return Rise(now, next, "{0:F2}");
}

constexpr const char* HpKey = "[UnitProfileDialog.37be5a59b15294d9393d8e6ab9c7b9f6]";
constexpr const char* DamageKey = "[UnitProfileDialog.537d30482b0b97b89e6d5501d37b1453]";
constexpr const char* RateKey = "[UnitProfileDialog.cfaa941a091f9698fe475ac2d4cd2d5c]";
constexpr const char* SpeedKey = "[UnitProfileDialog.03f38597a66d680059d67b9822334e33]";
constexpr const char* CostKey = "[UnitProfileDialog.382e6c491fb42b305c900e48a6936175]";

int LevelOf(int unitId)
{
    const ZombieDetailData* zombie = UserData::Instance().GetZombieDetailData(unitId);
    // Level 0 stands for a unit the player has no data for; the panels then show the values worked
    // out for level 0.
    return zombie ? zombie->Level : 0;
}

} // namespace

void UnitProfileDialog::Init(const UnitDataConfig* unit)
{
    // The handlers are set before the check for a null unit, so a dialog opened without one can
    // still be closed and its tabs still switch.
    Info->OnChanged.Set(this, [this](bool isOn) { OnTab(*Info, *InfoPanel, isOn); });
    Upgrade->OnChanged.Set(this, [this](bool isOn) { OnTab(*Upgrade, *UpgradePanel, isOn); });
    Skin->OnChanged.Set(this, [this](bool isOn) { OnTab(*Skin, *SkinPanel, isOn); });
    const auto close = [this] {
        Dispose();
        SendUIMessage(MessageKey::RefreshTeam);
        // All registered roster entries are refreshed, not just the one for this unit. A handle in
        // the map can be empty, hence the test.
        for (const auto& [id, item] : EditTeamWindow::UnitProfileItemsDictionary) {
            if (item)
                item->RefreshRedPoint();
        }
    };
    CloseBackground->OnClick.Set(this, close);
    Close->OnClick.Set(this, close);
    // Names and descriptions come from the configuration, so a change of language writes the pages again.
    RegisterUIMessageReceiver(MessageKey::ChangeLanguage, {this, [this] {
                                                               UpdateInfoPanel();
                                                               UpdateUpgradePanel();
                                                               UpdateSkinPanel();
                                                           }});
    m_UnitDataConfig = unit;
    if (!unit)
        return;
    m_UnitSkinDataConfig = Game::Config->Get<UnitSkinDatabase>()->FindUnitSkin(unit->UnitId);
    // Browsing starts at the skin in use. Without skin data for this unit the index keeps the
    // value it had.
    if (const UnitSkinData* skins = UserData::Instance().GetZombieSkinData(unit->UnitId))
        m_SelectSkinIndex = skins->UsingSkinIndex;
    // The tab handlers act on changes, so the panels are first matched to whatever state the
    // toggles have now.
    for (auto [tab, panel] : {std::pair{Info, InfoPanel}, {Upgrade, UpgradePanel}, {Skin, SkinPanel}})
        panel->SetActive(tab->IsOn());
    UpdateInspiration();
    UpdateInfoPanel();
    UpdateUpgradePanel();
    UpdateSkinPanel();
    const ZombieDetailData* zombie = UserData::Instance().GetZombieDetailData(unit->UnitId);
    Upgrade->Object().At("Tip").SetActive(zombie && zombie->CanUpgrade());
}

void UnitProfileDialog::OnOpen()
{
    FadeIn(AudioEnum::UISound_PickUpWoodBoard);
}

void UnitProfileDialog::OnDispose()
{
    Dialog::OnDispose();
    PlayUISound(AudioEnum::UISound_PutDownWoodBoard);
    // The roster entry may have been filled with another unit in the meantime. It is refreshed
    // only while it still shows this one; otherwise UpdateData would put the wrong unit into it.
    if (UnitProfileItem && UnitProfileItem->UnitDataConfig == m_UnitDataConfig && m_UnitDataConfig)
        UnitProfileItem->UpdateData(m_UnitDataConfig);
}

void UnitProfileDialog::OnTab(Toggle& tab, SceneObject& panel, bool isOn)
{
    panel.SetActive(isOn);
    // Info and upgrade are refilled as they appear, because a level gained on the upgrade tab
    // changes the values that the info tab shows.
    if (isOn && &panel == InfoPanel.Get())
        UpdateInfoPanel();
    if (isOn && &panel == UpgradePanel.Get())
        UpdateUpgradePanel();
    PlayUISound(AudioEnum::UISound_PaperBtn);
    Rect& rect = Rect::Of(tab.Object());
    // A slide still running is stopped first; otherwise two tweens would pull the same x towards
    // different ends when tabs are switched within 0.2 seconds.
    Tweens::KillAll(rect);
    Tweens::MoveAnchoredX(rect, isOn ? TabOnX : TabOffX, TabSlideSeconds);
}

void UnitProfileDialog::UpdateInspiration()
{
    Inspiration->SetText(Format("{0:F0}", UserData::Instance().GetCurrency(CurrencyType::Inspiration).Value));
}

void UnitProfileDialog::UpdateInfoPanel()
{
    // The tab handlers and the language message can call this even when Init was given no unit.
    if (!m_UnitDataConfig)
        return;
    const UnitDataConfig& unit = *m_UnitDataConfig;
    const int level = LevelOf(unit.UnitId);
    SceneObject& panel = *InfoPanel;
    const Asset<Sprite> skin = UserData::Instance().GetZombieUsingSkinSprite(unit.UnitId);
    // Without a sprite for the skin in use, the picture falls back to the unit's own.
    Child<Image>(panel, "PhotoBackground/Icon").SetSprite(skin ? skin : unit.Sprite);
    Child<Label>(panel, "Name").SetText(Localize(unit.Name));
    Child<Label>(panel, "LevelBackground/Level")
        .SetText(Localize("[UnitProfileDialog.d1d9c3f754d8de963b35405e2faf0705]", level));
    const ZombieRules::Values values = ZombieRules::GetValues(unit, level);
    SceneObject& data = panel.At("Data");
    SetRow(data, "Hp", HpKey, Format("{0:F0}", values.Hp));
    SetRow(data, "Damage", DamageKey, Format("{0:F0}", values.Damage));
    SetRow(data, "AttackInterval", RateKey, Rate(values.AttackRate, "{0:F1}", "0"));
    SetRow(data, "Speed", SpeedKey, Format("{0:F1}", values.Speed));
    SetRow(data, "EnergyCost", CostKey, Format("{0}", unit.EnergyCost));
    Child<Label>(panel, "Desc").SetText(Localize(unit.Desc));
}

void UnitProfileDialog::UpdateUpgradePanel()
{
    if (!m_UnitDataConfig)
        return;
    const UnitDataConfig& unit = *m_UnitDataConfig;
    UserData& player = UserData::Instance();
    const ZombieDetailData* zombie = player.GetZombieDetailData(unit.UnitId);
    const int level = zombie ? zombie->Level : 0;
    // A unit without player data is treated as level 0 with no experience, so the bar shows what
    // its first level would need.
    const int needed = zombie ? zombie->NeededExp() : NumericalSetup::CalcUpgradeZombieExp(0, unit.UpgradeKPara);
    const int exp = zombie ? zombie->CurrentExp : 0;
    const bool isTop = ZombieRules::IsTopLevel(level);
    SceneObject& panel = *UpgradePanel;
    UpdateInspiration();

    Child<Label>(panel, "Name").SetText(Localize(unit.Name));
    Child<Label>(panel, "LevelBackground/Level")
        .SetText(isTop ? Localize("[UnitProfileDialog.23d2055f5a22d7fd2de3034a747f2341]", level)
                       : Localize("[UnitProfileDialog.f1ce11be52a8d6f885b14f5cdde33314]", level, level + 1));

    // At the top there is no next level to compare with.
    const ZombieRules::Values now = ZombieRules::GetValues(unit, level);
    // At the top both sides are equal, so Rise prints single values without arrows.
    const ZombieRules::Values next = isTop ? now : ZombieRules::GetValues(unit, level + 1);
    SceneObject& data = panel.At("Data");
    SetRow(data, "Hp", HpKey, Rise(now.Hp, next.Hp, "{0:F0}"));
    SetRow(data, "Damage", DamageKey, Rise(now.Damage, next.Damage, "{0:F0}"));
    SetRow(data, "AttackInterval", RateKey, RiseRate(now.AttackRate, next.AttackRate));
    SetRow(data, "Speed", SpeedKey, Rise(now.Speed, next.Speed, "{0:F2}"));
    SetRow(data, "EnergyCost", CostKey, Format("{0}", unit.EnergyCost));

    // Strictly greater, so a step already reached is passed over: with steps at 5, 10 and 15,
    // level 5 finds 10. The first match is the nearest one only while UpgradeConfigs is in
    // ascending order of level.
    const auto unlock = std::ranges::find_if(unit.UpgradeConfigs, [&](const auto& step) { return step.Level > level; });
    if (unlock != unit.UpgradeConfigs.end()) {
        Child<Label>(panel, "NextLevelLabel")
            .SetText(Localize("[UnitProfileDialog.baffb41577bc1a81be477d7fb106825b]", unlock->Level));
        Child<Label>(panel, "UnlockInfo/Label").SetText(Localize(unlock->Desc));
    } else {
        // These texts take no arguments, so they can be set by key, unlike those above, which are
        // formatted with a level or come from the configuration.
        Child<Label>(panel, "NextLevelLabel").SetKey("[UnitProfileDialog.d81bb206a889656035b929cd8bb1ef10]");
        Child<Label>(panel, "UnlockInfo/Label").SetKey("[UnitProfileDialog.c9a663b9185172c722b71e38741886c4]");
    }

    const bool isFull = exp >= needed;
    SceneObject& costTip = panel.At("CostTip");
    // Below the top exactly one of the two shows: the price once the experience is full, the hint
    // until then. At the top both are hidden.
    costTip.SetActive(isFull && !isTop);
    panel.At("Tip").SetActive(!isFull && !isTop);
    // The cost comes from the player's own data for the unit, so there is none to ask for without
    // it. A currency that costs nothing is hidden instead of showing 0.
    if (isFull && zombie) {
        const ZombieDetailData::UpgradeCost cost = zombie->GetUpgradeCost();
        costTip.At("Inspiration").SetActive(cost.Inspiration != 0);
        costTip.At("Inspiration/Value").Require<Label>().SetText(std::to_string(cost.Inspiration));
        costTip.At("StarDust").SetActive(cost.Stardust != 0);
        costTip.At("StarDust/Value").Require<Label>().SetText(std::to_string(cost.Stardust));
    }

    SceneObject& bar = panel.At("ExpProgress");
    // With 30 of 120 the share is 0.25 and the fill is 145 wide. Experience above the need is
    // clamped to a full bar, though the text below still gives the real numbers, and a need of 0
    // counts as full, which avoids dividing by zero.
    const float share = needed > 0 ? std::clamp(static_cast<float>(exp) / static_cast<float>(needed), 0.0f, 1.0f) : 1;
    Rect& fill = Rect::Of(bar.At("Fill"));
    fill.SetSize({ExpBarWidth * share, ExpBarHeight});
    bar.At("Text").Require<Label>().SetText(fmt::format("{}/{}", exp, needed));

    // Kept in a member because UseBottle tests this count on a click; each refresh of the panel
    // brings it up to date.
    m_Bottles = player.GetItemCount(Constant::ExpBottleId);
    SceneObject& bottle = bar.At("AddExp");
    bottle.Require<Image>().LoadSprite(m_Bottles > 0 ? "Icons/icon_expEssence1" : "Icons/icon_expEssence2");
    bottle.At("Text").Require<Label>().SetText(std::to_string(m_Bottles));
    bottle.Require<Button>().OnClick.Set(this, &UnitProfileDialog::UseBottle);

    Button& levelUp = panel.At("Button").Require<Button>();
    // The panel is rebuilt many times, so the old handler is removed before one is added;
    // otherwise a single click would buy several levels. At the top none is added.
    levelUp.OnClick.Clear();
    levelUp.Object().SetActive(!isTop);
    if (!isTop)
        levelUp.OnClick.Add(this, &UnitProfileDialog::LevelUp);
}

void UnitProfileDialog::UseBottle()
{
    if (m_Bottles <= 0 || !m_UnitDataConfig)
        return;
    const int unitId = m_UnitDataConfig->UnitId;
    // Asked before the confirmation, so that the player isn't invited to spend a bottle on a unit
    // whose experience is already full.
    if (ZombieRules::CanUseBottle(unitId) == ZombieRules::BottleResult::ExperienceFull) {
        TipDialog::Show(TipType::Tip, Localize("[UnitProfileDialog.ExpIsFullCantUse]"));
        return;
    }
    // Runs only on confirmation, which comes later, so the result of UseBottle decides again
    // whether anything happened. The id is captured by value because the local is gone by then.
    const auto use = [this, unitId] {
        if (ZombieRules::UseBottle(unitId) == ZombieRules::BottleResult::Used)
            UpdateUpgradePanel();
    };
    TipDialog::Show(TipType::Tip, Localize("[UnitProfileDialog.EnsureUseExpBottle]"),
                    {{Localize("[UnitProfileDialog.EnsureUseExpBottle.Confirm]"), {this, use}},
                     {Localize("[UnitProfileDialog.EnsureUseExpBottle.Cancel]")}});
}

void UnitProfileDialog::LevelUp()
{
    PlayUISound(AudioEnum::UISound_IronBtn);
    const UnitDataConfig& unit = *m_UnitDataConfig;
    // Taken before the level rises, since the show and the analytics event both need the old level
    // and derive the new one as one more.
    const int levelBefore = LevelOf(unit.UnitId);
    // An empty result means the level was gained; a value is the reason for refusing.
    if (const auto refusal = ZombieRules::LevelUp(unit.UnitId)) {
        // Indexed by the numeric value of the refusal, so the order here must follow that
        // enumeration. A value beyond the three texts makes at() throw.
        constexpr std::array Reasons{"[UnitProfileDialog.eeb085f0904c767c84a8184cdf3b70de]",
                                     "[UnitProfileDialog.5463660912dd7fa57da828aeb7b73d4e]",
                                     "[UnitProfileDialog.6fa77c503cd0546b2caef33dde0f97d4]"};
        TipDialog::Show(TipType::Tip, Localize(Reasons.at(static_cast<size_t>(*refusal))));
        return;
    }
    UpdateUpgradePanel();
    UpdateInspiration();
    Upgrade->Object().At("Tip").SetActive(false);
    // The show announces the level before and the one reached.
    Dialog::OpenDialog<ZombieUpGradeShowDialog>(
        ZombieUpGradeShowData{.NowLevel = levelBefore,
                              .ZombieSprite = unit.Sprite,
                              .ZombieId = unit.UnitId,
                              .UnLockSkinList = ZombieRules::TakeUnlockedSkins(unit.UnitId)});
    using enum bufflevelPara;
    Analytics::EventBuffLevelUp({{bufftype, "Zombie"},
                                 {buffid, unit.UnitId},
                                 {buffname, Localize(unit.Name)},
                                 {uptype, "level"},
                                 {bef, levelBefore},
                                 {af, levelBefore + 1}});
}

void UnitProfileDialog::UpdateSkinPanel()
{
    // This also covers a dialog without a unit: Init looks up the skin data only after the unit
    // has proved non-null, so the dereference of m_UnitDataConfig further down relies on this
    // return.
    if (!m_UnitSkinDataConfig || m_UnitSkinDataConfig->UnitSkinSpriteConfigs.empty()) {
        Log::Debug("皮肤数据为空");
        return;
    }
    const int unitId = m_UnitDataConfig->UnitId;
    const auto& entries = m_UnitSkinDataConfig->UnitSkinSpriteConfigs;
    const int index = m_SelectSkinIndex;
    // The index comes from the player's data and may not fit the configured list, so it is checked
    // before it is used to look up an entry.
    if (index < 0 || index >= std::ssize(entries)) {
        Log::Debug("皮肤图片数据为空");
        return;
    }
    const UnitSkinSpriteConfig* entry = m_UnitSkinDataConfig->FindSkinSpriteConfig(entries[index].SKinId);
    if (!entry) {
        Log::Debug("皮肤图片数据为空");
        return;
    }
    SceneObject& panel = *SkinPanel;
    Child<Label>(panel, "Name").SetText(Localize(entry->SkinName));
    Child<Label>(panel, "Desc").SetText(Localize(entry->Desc));

    SceneObject& photo = *panel.FindDescendant("PhotoBackground");
    // An entry without pictures borrows the unit's own sprite, but only to size the cells; count
    // stays 0, so no slot is shown.
    const Asset<Sprite>& first = entry->UnitSprites.empty() ? m_UnitDataConfig->Sprite : entry->UnitSprites.front();
    const int count = static_cast<int>(entry->UnitSprites.size());
    Grid& grid = photo.Require<Grid>();
    // Up to 4 pictures stand in 2 columns, 5 or 6 in 3, and 7 or more in 4.
    const int columns = count < 5 ? 2 : count < 7 ? 3 : 4;
    if (first) {
        Log::Debug("{} x {}", first->PixelSize().x, first->PixelSize().y);
        // Small pictures are drawn larger by whole steps while they all still fit, so the pixels stay square.
        const Vec2 cell = first->PixelSize() * SkinCellScale;
        const int across = std::clamp(count, 1, columns);
        // Rounds up, so a partly filled row counts as a whole one: 5 pictures in 3 columns need (5
        // + 2) / 3 = 2 rows. With no pictures it stays at 1, which keeps the division below valid.
        const int down = std::max(1, (count + columns - 1) / columns);
        const Vec2 room = Rect::Of(photo).Size() - Vec2{SkinRoomMargin, SkinRoomMargin};
        // The tighter direction decides. For 5 pictures with a cell of 100 x 100 and room of 640 x
        // 440, the width gives 640 / 300 = 2.13 and the height 440 / 200 = 2.2, so the factor is 2
        // and each cell becomes 200 x 200.
        const float steps = std::floor(
            std::min(room.x / (static_cast<float>(across) * cell.x), room.y / (static_cast<float>(down) * cell.y)));
        // When not even one step fits, the factor would be 0 and the pictures would vanish; they
        // keep their base size instead.
        grid.SetCellSize(cell * std::max(1.0f, steps));
    }
    // Fewer pictures than columns stand in the middle.
    grid.SetColumns(std::clamp(count, 1, columns));
    // Slots are reused between skins: all are hidden first, then as many as needed are shown
    // again. Going from 4 pictures to 6 reuses four and creates two; going back leaves the extra
    // two hidden.
    for (SceneObject* child : photo.Children())
        child->SetActive(false);
    for (int i = 0; i < count; ++i) {
        if (i >= photo.ChildCount())
            Log::Debug("Generate slot");
        SceneObject* slot = i < photo.ChildCount() ? &photo.Child(i) : &SlotPrefab->Instantiate(&photo);
        slot->SetActive(true);
        slot->At("Icon").Require<Image>().SetSprite(entry->UnitSprites[i]);
    }

    SceneObject& pages = panel.At("PageContent");
    for (SceneObject* child : pages.Children())
        child->SetActive(false);
    for (int i = 0; i < std::ssize(entries); ++i) {
        // Dots are found by name, which is their index as text, so a new one must be named right
        // away or the next refresh would create it again.
        SceneObject* dot = pages.Find(std::to_string(i));
        if (!dot) {
            dot = &PagePrefab->Instantiate(&pages);
            dot->Name = std::to_string(i);
        }
        dot->SetActive(true);
        dot->Require<Image>().LoadSprite(i == index ? "Icons/icon_page_zombieImage_Active"
                                                    : "Icons/icon_page_zombieImage_Normal");
    }

    Button& left = panel.At("LeftBtn").Require<Button>();
    // Hidden on the first skin, as the right button is on the last, so browsing doesn't wrap
    // round.
    left.Object().SetActive(index - 1 >= 0);
    left.OnClick.Set(this, [this] {
        if (m_SelectSkinIndex != -1 && m_SelectSkinIndex - 1 >= 0) {
            --m_SelectSkinIndex;
            UpdateSkinPanel();
        }
    });
    Button& right = panel.At("RightBtn").Require<Button>();
    right.Object().SetActive(index + 1 < std::ssize(entries));
    // The total is captured by value; the index is read from the member on each click, so it is
    // the current one.
    right.OnClick.Set(this, [this, total = std::ssize(entries)] {
        if (m_SelectSkinIndex != -1 && m_SelectSkinIndex + 1 < total) {
            ++m_SelectSkinIndex;
            UpdateSkinPanel();
        }
    });

    const UnitSkinData* skins = UserData::Instance().GetZombieSkinData(unitId);
    const bool isInUse = skins && skins->UsingSkinIndex == index;
    const bool isUnlocked = UserData::Instance().IsZombieSkinUnLock(unitId, entry->SKinId);
    // Three cases: a skin in use and a locked one both disable the button, and only an unlocked
    // skin that isn't in use enables it.
    const bool canEquip = !isInUse && isUnlocked;
    Button& enter = panel.At("EnterBtn").Require<Button>();
    enter.SetInteractable(canEquip);
    enter.Object().Require<Image>().LoadSprite(canEquip ? "Ui/button_zombieDetail" : "Ui/button_zombieDetail_Disable");
    SceneObject& shown = enter.Object().At(canEquip ? "TextTrue" : "TextFalse");
    enter.Object().At("TextTrue").SetActive(canEquip);
    enter.Object().At("TextFalse").SetActive(!canEquip);
    // Being in use is tested first, so the skin worn now says so whatever its unlock state.
    shown.Require<Label>().SetKey(isInUse      ? "[UnitProfileDialog.AlreadyEquipSkin]"
                                  : isUnlocked ? "[UnitProfileDialog.EquipSkin]"
                                               : "[UnitProfileDialog.Lock]");
    // Equips the skin being browsed. The redraw after success finds it in use and disables the
    // button.
    enter.OnClick.Set(this, [this, unitId] {
        if (ZombieRules::EquipSkin(unitId, m_SelectSkinIndex))
            UpdateSkinPanel();
    });
}

} // namespace Gloamrun
