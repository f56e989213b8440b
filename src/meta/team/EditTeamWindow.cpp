/*
 * Lets the player put owned units into teams by dragging roster entries onto slots. Build sorts
 * the units into pages, and UnitCell fills its entries from a page as the roster scrolls. Entries
 * on live pages enter themselves in a static registry by unit id, through which the slots and the
 * window find and tint them. The selected team in UserData is copied into the slots by RefreshTeam
 * and back by TakeSlots, so the slots must be saved before another team is selected.
 */
#include "meta/team/EditTeamWindow.h"

#include "config/ConfigComponent.h"
#include "config/units/UnitDatabase.h"
#include "engine/core/Lists.h"
#include "engine/motion/Animator.h"
#include "engine/widgets/Rect.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/Toggle.h"
#include "framework/core/Log.h"
#include "game/CenterControlComponent.h"
#include "game/ResourceComponent.h"
#include "meta/base/BaseScreens.h"
#include "meta/team/UnitProfileDialog.h"
#include "meta/team/UnitSlot.h"
#include "online/AnalyticsEvents.h"
#include "player/UserData.h"
#include "story/guides/Spotlight.h"
#include "ui/core/Dialog.h"
#include "ui/core/Screens.h"
#include "ui/hud/Main.h"

namespace Gloamrun {

REGISTER_TYPES(EditTeamWindow, UnitScrollView, UnitCell, UnitProfileItem, UnitProfileDragItem);

// Roster entries by unit id, for the pages that are alive. A unit on another page has no entry,
// and a handle may have gone empty, so readers test for both.
std::map<int, Handle<UnitProfileItem>> EditTeamWindow::UnitProfileItemsDictionary;
// UnitSlot::OnDrop ignores drops until Build has set this.
bool EditTeamWindow::IsEdit = false;

namespace {

constexpr int UnitsPerPage = 9;
constexpr float DraggedScale = 0.75f;
constexpr Color SelectedTint{0.6039216f, 0.6039216f, 0.6039216f, 1};
constexpr Color CurrentPageColor{0.8f, 0.57f, 0, 1};

// Null for an empty slot, which callers pass on to UnitSlot::UpdateData as "no unit".
const UnitDataConfig* FindUnit(int unitId)
{
    return unitId == Team::EmptySlot ? nullptr : Game::Config->Get<UnitDatabase>()->FindUnit(unitId);
}

bool IsInSelectedTeam(int unitId)
{
    return Contains(UserData::Instance().GetSelectTeam().UnitIds, unitId);
}

// The sprite of a tab: the selected one is lit, the others alternate so that neighbours differ.
std::string TabSprite(int index, bool isOn)
{
    if (isOn)
        return "Ui/icon_team1";
    // Unlit tabs 0, 1 and 2 get icon_team3, icon_team2 and icon_team3. Index 0 is a special case
    // because index + 1 would give it the lit sprite.
    return fmt::format("Ui/icon_team{}", index == 0 ? 3 : index + 1);
}

} // namespace

// ---- roster pages ----

void UnitCell::Initialize()
{
    for (const Handle<UnitProfileItem>& item : UnitProfileItems)
        item->Init();
}

void UnitCell::UpdateContent(const UnitItem& page)
{
    // Several pages are alive at once while the roster scrolls, so only this cell's own entries leave the registry.
    auto& registry = EditTeamWindow::UnitProfileItemsDictionary;
    // Runs before the refill, because UpdateData enters the new units. Entries left from the
    // cell's last page would otherwise point at items that now show other units. Empty handles are
    // dropped along the way.
    std::erase_if(registry,
                  [this](const auto& entry) { return !entry.second || Contains(UnitProfileItems, entry.second); });
    for (size_t k = 0; k < UnitProfileItems.size(); ++k) {
        UnitProfileItem& item = *UnitProfileItems[k];
        // A last page with four units shows its first four items and hides the rest.
        const bool isFilled = k < page.UnitDataConfigList.size();
        item.Object().SetActive(isFilled);
        if (isFilled)
            item.UpdateData(page.UnitDataConfigList[k]);
    }
    // The refilled items still have the tint of the units they showed before, so selection is
    // worked out again.
    EditTeamWindow::RefreshProfileItem();
}

void UnitCell::UpdatePosition(float position)
{
    // Stored even when the animator isn't running, so that OnEnabled can pose the cell once it is.
    m_CurrentPosition = position;
    if (Animator* animator = Object().Get<Animator>(); animator && animator->IsRunning())
        PoseCell(*animator, position);
}

void UnitCell::OnEnabled()
{
    UpdatePosition(m_CurrentPosition);
}

// ---- roster entries ----

void UnitProfileItem::Init()
{
    // Takes the untinted colours as the base for Tint, so it must run before an entry is first
    // selected.
    for (Graphic* graphic : Object().GetAllInChildren<Graphic>())
        m_GraphicColor[graphic] = graphic->GetColor();
    Button->OnClick.Set(this, &UnitProfileItem::OpenProfile);
    // The card leaves this entry's hierarchy while it is dragged and finds its way back through
    // Parent.
    UnitProfileDragItem->Parent = *this;
    UnitProfileDragItem->Init();
}

void UnitProfileItem::OpenProfile()
{
    if (!UnitDataConfig)
        return;
    PlayUISound(AudioEnum::UISound_PaperBtn);
    Dialog::OpenDialog<UnitProfileDialog>(
        UnitDataConfig, {this, [this](UnitProfileDialog& dialog) { dialog.UnitProfileItem = *this; }});
    // Looking at the profile counts as having seen the unit, so its "new" mark goes.
    if (ZombieDetailData* zombie = UserData::Instance().GetZombieDetailData(UnitDataConfig->UnitId))
        zombie->IsNew = false;
    RefreshNew();
}

// Needs a record, which is read without a test. Hidden items aren't passed here by UpdateContent.
void UnitProfileItem::UpdateData(const Gloamrun::UnitDataConfig* record)
{
    UnitDataConfig = record;
    UnitProfileDragItem->SetUnitDataConfig(record);
    const Asset<Sprite> skin = UserData::Instance().GetZombieUsingSkinSprite(record->UnitId);
    // The skin in use takes the place of the unit's own sprite, on both the entry and the card
    // that is dragged.
    const Asset<Sprite> sprite = skin ? skin : record->Sprite;
    Object().At("Mask/Icon").Require<Image>().SetSprite(sprite);
    UnitProfileDragItem->Object().At("Icon").Require<Image>().SetSprite(sprite);
    Object()
        .FindDescendant("CostPill/Cost")
        ->Require<Label>()
        .SetText(std::to_string(static_cast<int>(std::floor(record->EnergyCost))));
    Object().FindDescendant("Info/Name")->Require<Label>().SetKey(record->Name);
    const ZombieDetailData* zombie = UserData::Instance().GetZombieDetailData(record->UnitId);
    Object()
        .FindDescendant("Info/Level")
        ->Require<Label>()
        .SetText(zombie ? fmt::format("<size=26>Lv.</size>{}", zombie->Level) : "<size=26>Lv.</size>");
    // From here on the window and the slots can find this entry by its unit.
    EditTeamWindow::UnitProfileItemsDictionary[record->UnitId] = *this;
    RefreshNew();
    RefreshRedPoint();
}

// Reads UnitDataConfig untested, so UpdateData must have run. Without stored data for the unit the
// mark is left as it was.
void UnitProfileItem::RefreshNew()
{
    if (const ZombieDetailData* zombie = UserData::Instance().GetZombieDetailData(UnitDataConfig->UnitId))
        New->SetActive(zombie->IsNew);
}

void UnitProfileItem::RefreshRedPoint()
{
    if (const ZombieDetailData* zombie = UserData::Instance().GetZombieDetailData(UnitDataConfig->UnitId))
        RedPoint->SetActive(zombie->CanUpgrade());
}

void UnitProfileItem::OnSelect()
{
    // Blocks dragging: a unit that is in the team can't be picked up again until OnUnSelect.
    UnitProfileDragItem->IsSelect = true;
    Tint(SelectedTint);
    if (ZombieDetailData* zombie = UserData::Instance().GetZombieDetailData(UnitDataConfig->UnitId))
        zombie->IsNew = false;
    RefreshNew();
}

void UnitProfileItem::OnUnSelect()
{
    UnitProfileDragItem->IsSelect = false;
    Tint(Color::White());
}

// Multiplies the recorded colours, not the present ones, so repeated selecting doesn't darken the
// entry further: a recorded 1.0 becomes 0.6 however often it is tinted. White brings the recorded
// colours back, and a graphic that Init didn't see turns white.
void UnitProfileItem::Tint(Color factor)
{
    for (Graphic* graphic : Object().GetAllInChildren<Graphic>()) {
        const auto recorded = m_GraphicColor.find(graphic);
        graphic->SetColor(recorded == m_GraphicColor.end() ? Color::White() : recorded->second * factor);
    }
}

// ---- dragging ----

void UnitProfileDragItem::Init()
{
    // The place to which OnEndDrag returns the card.
    OriginalAnchoredPosition = Rect::Of(Object()).AnchoredPosition();
}

void UnitProfileDragItem::OnBeginDrag(PointerEvent& event)
{
    if (IsSelect || !UnitDataConfig)
        return;
    IsDrag = true;
    Log::Debug("OnBeginDrag");
    // The unit's sound is given as text and must match a name in AudioEnum; otherwise the drag
    // starts in silence.
    if (const std::optional<AudioEnum> cry = ParseEnum<AudioEnum>(UnitDataConfig->AudioAsset))
        PlayUISound(*cry);
    // The card lies under the pointer during the drag and would catch the drop itself; with this
    // off, the drop reaches the slot below.
    Object().GetOrAdd<WidgetGroup>().BlocksRaycasts = false;
    // Above the whole window, so that neither the page nor its neighbours cover it on its way to a slot.
    EditTeamWindow* window = Object().GetInParents<EditTeamWindow>();
    Object().SetParent(window ? &window->Object() : &Parent->Object());
    Object().SetLocalScale(DraggedScale);
    MoveTo(event.Position);
}

void UnitProfileDragItem::OnDrag(PointerEvent& event)
{
    // Needs a drag that OnBeginDrag accepted, and stops following the pointer if the unit gets
    // selected meanwhile.
    if (IsSelect || !IsDrag)
        return;
    MoveTo(event.Position);
}

void UnitProfileDragItem::MoveTo(Vec2 screenPoint)
{
    Rect& rect = Rect::Of(Object());
    const Rect* parent = rect.Parent();
    if (!parent)
        return;
    const Vec2 local = parent->ScreenToLocal(screenPoint);
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // With both anchors in the middle, positions count from the parent's centre, so the centre is
    // subtracted. Half the card's height is added to lift it above the pointer: with the centre at
    // 0, a pointer at (50, -20) and a card 200 high give (50, 80).
    rect.SetAnchoredPosition(local - parent->Area().Center() + Vec2{0, rect.Size().y * 0.5f});
}

void UnitProfileDragItem::OnEndDrag(PointerEvent&)
{
    Log::Debug("OnEndDrag");
    // Asks for IsDrag alone. A drop on a slot may already have selected the unit, and the card
    // still has to go home.
    if (!IsDrag)
        return;
    Object().SetParent(Parent ? Parent->Mask.Get() : Object().Parent());
    Rect& rect = Rect::Of(Object());
    // Set after the change of parent, because the position is relative to the parent.
    rect.SetAnchoredPosition(OriginalAnchoredPosition);
    Object().SetLocalScale(1.0f);
    Object().GetOrAdd<WidgetGroup>().BlocksRaycasts = true;
    IsDrag = false;
    PlayUISound(AudioEnum::UISound_PutDownWoodBoard);
}

// ---- the window ----

void EditTeamWindow::OnInit()
{
    Build();
}

void EditTeamWindow::Build()
{
    // The registry is static and may still hold entries of an earlier window.
    UnitProfileItemsDictionary.clear();
    std::vector<UnitItem> pages;
    for (const auto& [id, zombie] : UserData::Instance().ZombieDetailDic) {
        const UnitDataConfig* unit = FindUnit(id);
        if (!unit)
            continue;
        // Opens a page at the start and whenever the last is full: 20 units make pages of 9, 9 and
        // 2. Each page gets its mark at the same time, so marks and pages stay equal in number.
        if (pages.empty() || pages.back().UnitDataConfigList.size() == UnitsPerPage) {
            CreatePage(static_cast<int>(pages.size()));
            pages.emplace_back();
        }
        pages.back().UnitDataConfigList.push_back(unit);
    }
    UnitScrollView->UpdateData(std::move(pages));

    ExitButton->OnClick.Set(this, [] {
        Windows::CloseWindows<EditTeamWindow>();
        Game::MainHUD()->RefreshEditTeamRedPoint();
    });
    for (int i = 0; i < std::ssize(TeamToggles); ++i) {
        TeamToggles[i]->OnChanged.Set(this, [this, i](bool isOn) { OnTeamToggle(i, isOn); });
        // Gives each tab the look of its present state, whether or not it is switched on below.
        OnTeamToggle(i, TeamToggles[i]->IsOn());
        if (i == UserData::Instance().SelectTeamIndex)
            TeamToggles[i]->SetOn(true);
    }
    // Slots are filled when a tab is switched on. With no tab on, that hasn't happened, so it is
    // done here.
    if (!std::ranges::any_of(TeamToggles, [](const Handle<Toggle>& tab) { return tab->IsOn(); }))
        RefreshTeam();
    IsEdit = true;
    // Saving copies the slots into the selected team, so it is allowed after they have been
    // filled. From here on a switch of tabs saves first.
    m_CanSave = true;

    for (const Handle<UnitSlot>& slot : UnitSlots)
        slot->OnChanged.Add(this, [this](const UnitDataConfig*) { TakeSlots(); });
    RegisterUIMessageReceiver(MessageKey::RefreshTeam, {this, [this](const std::any&) { RefreshTeam(); }});
}

void EditTeamWindow::OnShow(const std::any&)
{
    SlideTeamButton(true);
    RefreshTeam();
    PlayUISound(AudioEnum::UISound_PanelOpen);
    using enum guibuttonclickPara;
    Analytics::EventGameUIButtonClick({{buttontype, "底部Button"}, {buttonname, "编辑队伍"}, {buttonresult, 1}});
}

void EditTeamWindow::OnHide(const std::any&)
{
    // Comes first, because the HUD below is given the selected team and must see what the slots
    // hold now.
    SaveTeamConfig();
    // Each opening starts again from the player's teams.
    SlideTeamButton(false).OnEnd(this, &EditTeamWindow::Dispose);
    Game::MainHUD()->RefreshTeam(UserData::Instance().GetSelectTeam());
    PlayUISound(AudioEnum::UISound_PanelClose);
}

void EditTeamWindow::OnTeamToggle(int index, bool isOn)
{
    Toggle& tab = *TeamToggles[index];
    if (isOn) {
        // Must precede the change of SelectTeamIndex. TakeSlots writes to the selected team, so in
        // the other order the old team's units would overwrite the new team.
        if (m_CanSave)
            SaveTeamConfig();
        UserData::Instance().SelectTeamIndex = index;
        // The listeners go before RefreshTeam gives the slots their callbacks for the new team.
        for (const Handle<UnitSlot>& slot : UnitSlots)
            slot->RemoveAllListeners();
        RefreshTeam();
        // The exchange stands on the left of the test so that the flag is cleared by the first
        // selection in any case. That first one is silent while m_CanSave is still off, as during
        // Build.
        if (!std::exchange(m_IsFirstSelection, false) || m_CanSave)
            PlayUISound(AudioEnum::UISound_PaperBtn);
    }
    // The selected tab shows an input field, so that its team can be renamed; the others show a
    // plain label.
    tab.Object().Require<Image>().LoadSprite(TabSprite(index, isOn));
    tab.Object().At("Label").SetActive(!isOn);
    tab.Object().At("InputField").SetActive(isOn);
}

void EditTeamWindow::RefreshTeam()
{
    UserData& player = UserData::Instance();
    const int selected = player.SelectTeamIndex;
    for (int i = 0; i < std::ssize(player.Teams); ++i) {
        Team& team = player.Teams[i];
        // Slots are filled for the selected team alone, while names are set on the tabs of all
        // teams.
        if (i == selected) {
            for (int j = 0; j < std::ssize(UnitSlots); ++j) {
                UnitSlot& slot = *UnitSlots[j];
                // A team may have fewer ids than there are slots; the remaining slots are emptied.
                if (j < std::ssize(team.UnitIds))
                    slot.UpdateData(FindUnit(team.UnitIds[j]), {this, [this, j](bool isOn) { OnSlotToggle(j, isOn); }});
                else
                    slot.UpdateData(nullptr);
            }
        }
        if (i < std::ssize(TeamToggles)) {
            SceneObject& tab = TeamToggles[i]->Object();
            tab.At("Label").Require<Label>().SetText(team.ShownName(i));
            TextField& field = tab.At("InputField").Require<TextField>();
            // Set silently, so that filling the field isn't taken for an edit by the player.
            field.SetTextSilently(team.ShownName(i));
            field.OnEndEdit.Set(this,
                                [i](const std::string& name) { UserData::Instance().Teams.at(i).Rename(name, i); });
        }
    }
    // Another team means other selected units, so the roster is tinted anew.
    RefreshProfileItem();
}

// Switching a slot off takes its unit out of the team; switching on an empty one just resets it.
void EditTeamWindow::OnSlotToggle(int index, bool isOn)
{
    UnitSlot& slot = *UnitSlots[index];
    if (isOn) {
        if (slot.UnitId == UnitSlot::Empty)
            slot.UpdateData(nullptr);
        return;
    }
    // The entry is looked up before the slot is emptied below, while UnitId still names the unit.
    // It is null when the unit's page isn't alive, and the unit is removed all the same.
    if (UnitProfileItem* item = FindProfileItem(slot.UnitId)) {
        item->OnUnSelect();
        PlayUISound(AudioEnum::UISound_PutDownWoodBoard);
    }
    std::vector<int>& ids = UserData::Instance().GetSelectTeam().UnitIds;
    // The team's list can be shorter than the row of slots; then there is no id to clear.
    if (index < std::ssize(ids))
        ids[index] = Team::EmptySlot;
    slot.UpdateData(nullptr);
}

// Replaces the team's list with one id for each slot, in slot order, empty ones included. A list
// that was shorter than the row of slots is thereby filled up.
void EditTeamWindow::TakeSlots()
{
    std::vector<int> ids;
    for (const Handle<UnitSlot>& slot : UnitSlots)
        ids.push_back(slot->UnitId);
    UserData::Instance().GetSelectTeam().UnitIds = std::move(ids);
}

void EditTeamWindow::SaveTeamConfig()
{
    TakeSlots();
    Game::CenterControl->SaveGame();
}

// Brings every registered entry into line with what the player owns and with the selected team.
// Units that aren't owned are hidden and keep their tint.
void EditTeamWindow::RefreshProfileItem()
{
    const UserData& player = UserData::Instance();
    for (const auto& [id, item] : UnitProfileItemsDictionary) {
        if (!item)
            continue;
        const bool isOwned = player.HasUnlockZombie(id);
        item->Object().SetActive(isOwned);
        if (!isOwned)
            continue;
        if (IsInSelectedTeam(id))
            item->OnSelect();
        else
            item->OnUnSelect();
    }
}

// Null when no live page shows the unit, so callers must test the result.
UnitProfileItem* EditTeamWindow::FindProfileItem(int unitId)
{
    const auto found = UnitProfileItemsDictionary.find(unitId);
    return found == UnitProfileItemsDictionary.end() ? nullptr : found->second.Get();
}

void EditTeamWindow::CreatePage(int index)
{
    // The mark is named after its page index, which SetCurrentPage compares with the page.
    PagePrefab->Instantiate(Pages.Get()).Name = std::to_string(index);
}

void EditTeamWindow::SetCurrentPage(int page)
{
    for (SceneObject* mark : Pages->Children()) {
        if (SceneObject* image = mark->Find("Img"))
            image->Require<Image>().SetColor(mark->Name == std::to_string(page) ? CurrentPageColor : Color::White());
    }
    m_BeforePage = page;
}

void EditTeamWindow::OnUpdate()
{
    // The page nearest to the scroll position counts as current: 1.4 gives page 1 and 1.6 gives
    // page 2. The marks are recoloured only when this number changes, not on every frame.
    const int page = static_cast<int>(std::lround(UnitScrollView->Object().Require<Scroller>().Position()));
    if (page != m_BeforePage)
        SetCurrentPage(page);
}

// ---- the drop rule of a team's slot ----

void UnitSlot::OnDrop(PointerEvent& event)
{
    if (!EditTeamWindow::IsEdit)
        return;
    Log::Debug("OnDrop");
    if (!event.Dragged)
        return;
    // A card dragged through a guide's spotlight arrives as the spotlight, which knows the card.
    const SceneObject* dragged = event.Dragged.Get();
    // The spotlight is asked only when the dragged object has no card component of its own.
    if (const UITouchPass* pass = dragged->Get<UITouchPass>(); pass && !dragged->Get<UnitProfileDragItem>())
        dragged = pass->GetDragItem();
    const UnitProfileDragItem* handle = dragged ? dragged->Get<UnitProfileDragItem>() : nullptr;
    // A kind is in a team once at most.
    if (!handle || handle->IsSelect || !handle->UnitDataConfig || IsInSelectedTeam(handle->UnitDataConfig->UnitId))
        return;
    // Frees the roster entry of the unit that is being replaced. UnitId still names it here, so
    // this has to come before UpdateData.
    if (UnitProfileItem* replaced = EditTeamWindow::FindProfileItem(UnitId))
        replaced->OnUnSelect();
    if (handle->Parent)
        handle->Parent->OnSelect();
    // The slot takes the unit before OnChanged is raised, because TakeSlots answers by reading
    // UnitId from the slots.
    UpdateData(handle->UnitDataConfig);
    OnChanged(handle->UnitDataConfig);
}

} // namespace Gloamrun
