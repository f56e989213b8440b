/*
 * Builds the tabs of the collection books from the player's record and lets complete sets be
 * claimed. The achievement page calls Init once, then ClearData and UpdateData at each opening,
 * and switching tabs runs the same pair. Only the tab whose toggle is on gets built. The objects
 * made for it are kept in two lists that all tabs share, so they must be cleared before another
 * build. Tiles and cells report taps through OnClick, which updates the marker on their tab.
 */
#include "meta/progress/PictorialBookPanel.h"

#include "engine/core/ParseInteger.h"
#include "engine/widgets/Layouts.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Toggle.h"
#include "levels/goals/GoalComponent.h"
#include "meta/phone/SmartPhoneWindow.h"
#include "meta/progress/AchievementPanel.h"
#include "player/UserData.h"
#include "ui/core/Screens.h"
#include "ui/dialogs/PictorialBookDetailDialog.h"
#include "ui/dialogs/PictorialBookItem.h"
#include "ui/hud/PopUpRewardTip.h"

namespace Gloamrun {

REGISTER_TYPES(PictorialBookCollectionItem, PictorialBookPanel);

namespace {

constexpr float HalfFound = 0.5f;
// A found entry's place in its set block.
constexpr int FoundPlace = 2;
constexpr float NotFoundAlpha = 0.6f;
// The room above the singles: for their title when the sets have one too, else a margin.
constexpr float SinglesTitleRoom = 100;
constexpr float SinglesMargin = 40;
// Between the sets and the singles, when there are both.
constexpr float ListSpacing = 50;

Achievement& Book()
{
    return UserData::Instance().UserWorld.Achievement;
}

} // namespace

void PictorialBookCollectionItem::Refresh()
{
    Icon->SetSprite(Value->GetIcon());
    Icon->Object().SetLocalRotation(0);
    Icon->Object().SetLocalScale({1, 1});
    Name->SetText(Value->GetName());
    // Complete and claimed sets both count as found; the toggle then tells the two apart.
    const bool isFound = Value->Status != PictorialBookItemStatus::NotComplete;
    Icon->SetColor(isFound ? Color::White() : Color::Black().WithAlpha(NotFoundAlpha));
    SetShown(IsClaim, isFound);
    IsClaim->SetOnSilently(Value->Status == PictorialBookItemStatus::Claim);
    IsNew->SetActive(Value->IsNew);
    Button& button = Object().Require<Button>();
    // Refresh runs again after a claim and has to replace the Claim handler with View. A set that
    // is not complete gets no handler, so a tap on it does nothing.
    button.OnClick.Clear();
    if (Value->Status == PictorialBookItemStatus::Complete)
        button.OnClick.Add(this, &PictorialBookCollectionItem::Claim);
    else if (Value->Status == PictorialBookItemStatus::Claim)
        button.OnClick.Add(this, &PictorialBookCollectionItem::View);
}

// Pays the set's rewards, marks it claimed and then opens its detail dialog. The check on entry
// keeps a set from paying twice.
void PictorialBookCollectionItem::Claim()
{
    if (Value->Status != PictorialBookItemStatus::Complete)
        return;
    Value->IsNew = false;
    for (const GoalReward& reward : Value->GetGoalReward()) {
        if (const CurrencyReward* currency = reward.AsCurrency())
            PopUpRewardTip::CreateTip(Object(), currency->Type, currency->Count);
        else
            GoalComponent::InvokeReward(reward);
    }
    Value->Status = PictorialBookItemStatus::Claim;
    // The callback counts the tab's notifications anew, so it comes after IsNew and Status have
    // changed. Refresh then redraws the tile as claimed.
    OnClick();
    Refresh();
    Dialog::OpenDialogUnder<PictorialBookDetailDialog>(SmartPhoneWindow::PageDialogParent(),
                                                       PictorialBookDetailDialog::Subject(Value));
}

// Reached only from a claimed tile, so it pays nothing: it drops the new mark and opens the
// details.
void PictorialBookCollectionItem::View()
{
    Value->IsNew = false;
    OnClick();
    Dialog::OpenDialogUnder<PictorialBookDetailDialog>(SmartPhoneWindow::PageDialogParent(),
                                                       PictorialBookDetailDialog::Subject(Value));
    Refresh();
}

void PictorialBookPanel::Init(AchievementPanel& page)
{
    BindButton(Return, AudioEnum::UISound_OpenTrend, {this, [this, owner = Handle<AchievementPanel>(page)] {
                                                          Object().SetActive(false);
                                                          if (owner)
                                                              owner->Show();
                                                      }});
    for (PictorialBookUIConfig& tab : PictorialBookUiConfigs) {
        // The toggle that goes off is ignored, so a switch rebuilds once, for the tab that goes
        // on.
        tab.Toggle->OnChanged.Set(this, [this](bool isOn) {
            if (!isOn)
                return;
            ClearData();
            UpdateData();
            PlayUISound(AudioEnum::UISound_PaperBtn);
        });
    }
    // This only forgets the handles; destroying the objects is left to ClearData.
    m_Collections.clear();
    m_Singles.clear();
}

void PictorialBookPanel::UpdateData()
{
    const Achievement& record = Book();
    const int complete = record.GetPictorialBookCompleteCount();
    const int total = record.GetPictorialBookCount();
    const float ratio = total > 0 ? static_cast<float>(complete) / static_cast<float>(total) : 0;
    Progress->SetText(Localize("[PictorialBookPanel.572c4a21123cb37d2b005d5e1fb300e3]", ratio, complete, total));
    // Every tab gets its marker, but only the one that is on is built; the others have their
    // scroll views hidden.
    for (PictorialBookUIConfig& tab : PictorialBookUiConfigs) {
        RefreshNavTip(tab);
        tab.ScrollRect->Object().SetActive(tab.Toggle->IsOn());
        if (tab.Toggle->IsOn())
            Build(tab);
    }
}

// Starts with every entry as a single, then takes out the found ones that a shown set displays.
// Take entries 1 to 5, with 1, 2 and 5 found, and a set of 1 to 4 whose fit count is 2. The set is
// shown with four cells, 1 and 2 leave the singles, 3 and 4 are passed over as not found, and 5
// alone becomes a single.
void PictorialBookPanel::Build(PictorialBookUIConfig& tab)
{
    const Achievement::BookEntries& entries = Book().Entries(tab.Type);
    tab.SingleItems.clear();
    for (const auto& [id, entry] : entries)
        tab.SingleItems.push_back(id);

    SceneObject* lastBlock = nullptr;
    int blocks = 0;
    for (const auto& [guid, set] : Book().Sets(tab.Type)) {
        // A set without parts counts as 0, which avoids a division by zero; its status alone then
        // decides whether it is shown.
        const float found =
            set->SubItem.empty() ? 0 : static_cast<float>(set->GetFitCount()) / static_cast<float>(set->SubItem.size());
        // A fit count of 2 in 4 parts is 0.5 and is shown, while 2 in 5 is 0.4 and is not. Found
        // entries of a skipped set stay in SingleItems and so still appear below.
        if (set->Status == PictorialBookItemStatus::NotComplete && found < HalfFound)
            continue;
        // The panel's own template makes the block, and the tab's template of the same name makes
        // the tile inside it.
        SceneObject& block = CollectionPrefab->Instantiate(tab.CollectionRoot.Get());
        m_Collections.emplace_back(block);
        block.SetActive(true);
        lastBlock = &block;
        ++blocks;
        auto& tile = Make<PictorialBookCollectionItem>(tab.CollectionPrefab, &block);
        tile.Init(set);
        // The callback refers to the tab in PictorialBookUiConfigs, so that vector must not grow
        // or shrink while tiles or cells exist.
        tile.OnClick = {this, [&tab] { RefreshNavTip(tab); }};
        for (const std::string& text : set->SubItem) {
            const std::optional<int> id = ParseInteger(text);
            // Parts that are not a number, or whose id this book lacks, get no cell but still
            // count in the set's size above.
            if (!id || !entries.Contains(*id))
                continue;
            const std::shared_ptr<PictorialBookBasicItem>& entry = *entries.Find(*id);
            SceneObject& cell = MakeEntry(tab, entry, block);
            // Found entries come first, after the set's tile and title.
            if (entry->Status != PictorialBookItemStatus::NotComplete) {
                // Each found cell takes the same place and pushes earlier ones back, so A found
                // before B ends up after it.
                cell.SetSiblingIndex(FoundPlace);
                std::erase(tab.SingleItems, *id);
            }
        }
    }
    int singles = 0;
    for (const int id : tab.SingleItems) {
        // The ids were taken from these entries, so the lookup finds each of them.
        if (entries.Find(id)->get()->Status == PictorialBookItemStatus::NotComplete)
            continue;
        m_Singles.emplace_back(MakeEntry(tab, *entries.Find(id), *tab.PartsRoot));
        ++singles;
    }
    // Only a block that was made has a split to hide.
    if (lastBlock)
        if (SceneObject* split = lastBlock->FindDescendant("Split"))
            split->SetActive(false);
    // Titles are needed only to tell the two lists apart, so a list that stands alone goes without
    // one.
    const bool both = blocks > 0 && singles > 0;
    // A book with nothing found yet says what will fill it.
    tab.ScrollRect->Object().At("Empty").SetActive(blocks == 0 && singles == 0);
    tab.CollectionRoot->At("Title").SetActive(both);
    tab.PartsRoot->At("Title").SetActive(both);
    tab.PartsRoot->Require<Grid>().SetPadding({.Max = {0, both ? SinglesTitleRoom : SinglesMargin}});
    tab.ScrollRect->Content->Object().Require<Column>().SetSpacing(both ? ListSpacing : 0);
}

// Destroys what Build made, whichever tab it was for. Handles are tested because an object may
// already be gone, and emptying the lists makes a second call do nothing.
void PictorialBookPanel::ClearData()
{
    for (const Handle<SceneObject>& block : m_Collections) {
        if (block)
            block->Destroy();
    }
    m_Collections.clear();
    for (const Handle<SceneObject>& cell : m_Singles) {
        if (cell)
            cell->Destroy();
    }
    m_Singles.clear();
}

// Does not record the cell: Build tracks the singles itself, and a cell inside a block goes when
// the block is destroyed.
SceneObject& PictorialBookPanel::MakeEntry(const PictorialBookUIConfig& tab,
                                           const std::shared_ptr<PictorialBookBasicItem>& entry, SceneObject& parent)
{
    SceneObject& cell = *Instantiate(tab.ItemPrefab.Address, &parent);
    auto& item = cell.Require<PictorialBookItem>();
    item.UpdateData(entry);
    item.OnClick.Add(this, [&tab] { RefreshNavTip(tab); });
    return cell;
}

// Static, so the callbacks of tiles and cells need to hold only the tab. A toggle without the
// marker child is skipped.
void PictorialBookPanel::RefreshNavTip(const PictorialBookUIConfig& tab)
{
    const int count = Book().GetPictorialBookNotificationCount(tab.Type);
    if (SceneObject* marker = tab.Toggle->Object().FindDescendant("Text/NewCollection"))
        marker->SetActive(count > 0);
}

} // namespace Gloamrun
