/*
 * Draws the player's achievement record and lets finished entries be claimed. AchievementPanel
 * binds its buttons in Init and redraws badges, totals and recent memorials in Show. A button
 * fills its list or book before activating it, and the Return button there hides it and calls Show
 * again, so the counts are read afresh. The lists, cells and pages share the one Achievement
 * record under UserData, and a claim changes the status on the shared entry itself, so nothing has
 * to be written back.
 */
#include "meta/progress/AchievementPanel.h"

#include "config/ConfigComponent.h"
#include "config/phone/AchievementDatabase.h"
#include "game/ResourceComponent.h"
#include "levels/goals/GoalComponent.h"
#include "meta/progress/PictorialBookPanel.h"
#include "player/UserData.h"
#include "ui/core/Screens.h"
#include "ui/hud/PopUpRewardTip.h"

namespace Gloamrun {

REGISTER_TYPES(AchievementRecentlyItem, MemorialDayCell, MemorialDayScrollView, MemorialDayPanel, AchievementPanel);

namespace {

// Shared by the recent items and the list cells, so that both print dates alike.
constexpr const char* DateFormat = "<{0:yyyy.MM.dd}>";

// Gives a reference into the live user data, fetched on each call instead of being kept.
Achievement& Book()
{
    return UserData::Instance().UserWorld.Achievement;
}

// The type decides which database knows the guid. The result can be null, and both callers check
// it before use.
const AchievementConfigBase* ConfigOf(const AchievementBase& achievement)
{
    if (achievement.Type == AchievementType::Collection)
        return Game::Config->Get<CollectionDatabase>()->FindAchievementConfigBase(achievement.Guid);
    return Game::Config->Get<AchievementDatabase>()->FindAchievementConfigBase(achievement.Guid);
}

// The sort key of a status, where lower comes first. The default takes claimed entries and any
// status not named above, so they sink to the end.
int ClaimOrder(AchievementStatus status)
{
    switch (status) {
    case AchievementStatus::Complete:
        return 0;
    case AchievementStatus::NotComplete:
        return 1;
    default:
        return 2;
    }
}

// The marker is optional: a button without that child is left as it is. A count of zero hides the
// marker.
void SetMarker(Handle<Button> button, int count)
{
    if (SceneObject* marker = button->Object().FindDescendant("Text/HasNew"))
        marker->SetActive(count > 0);
}

} // namespace

std::vector<std::shared_ptr<AchievementBase>> SortedForClaiming(const Achievement::Achievements& achievements)
{
    std::vector<std::shared_ptr<AchievementBase>> sorted;
    for (const auto& [guid, achievement] : achievements)
        sorted.push_back(achievement);
    // Statuses Claim, Complete, NotComplete, Complete give the keys 2, 0, 1, 0, so the entries
    // come out as second, fourth, third, first. The sort must be stable to keep the second before
    // the fourth.
    std::ranges::stable_sort(sorted, {}, [](const auto& achievement) { return ClaimOrder(achievement->Status); });
    return sorted;
}

void AchievementRecentlyItem::Refresh()
{
    Icon->SetSprite(Value->GetIcon());
    // Rotation and scale belong to the memorial, so they are set anew on every refresh; otherwise
    // a reused item would keep those of the memorial it showed before.
    Icon->Object().SetLocalRotation(Value->GetIconRotation());
    Icon->Object().SetLocalScale({Value->GetIconScale(), Value->GetIconScale()});
    Title->SetText(Value->GetName());
    CompleteDateTime->SetText(Format(DateFormat, Value->CompleteDateTime));
}

// Puts the line break before a reward, and only when there is text already. Two rewards give two
// lines without a trailing break, and an empty list gives an empty string.
std::string MemorialDayCell::GenerateRewardDesc(const std::vector<GoalReward>& rewards)
{
    std::string desc;
    for (const GoalReward& reward : rewards)
        desc += (desc.empty() ? "" : "\n") + reward.GetRewardDesc();
    return desc;
}

// Cells are reused for other achievements, so whatever an earlier one may have left has to be
// reset here. The handlers go first, before the config check: a tap must not claim the previous
// entry, and a cell without a config can't be claimed at all.
void MemorialDayCell::UpdateContent(const std::shared_ptr<AchievementBase>& achievement)
{
    ClaimButton->OnClick.Clear();
    DetailButton->OnClick.Clear();
    ClaimButton->SetInteractable(false);
    const AchievementConfigBase* config = ConfigOf(*achievement);
    if (!config) {
        Title->SetText("");
        CompleteDateTime->SetText("");
        return;
    }
    DetailButton->OnClick.Add(this, [] {
        // TODO(wire): Dialog::OpenDialogUnder<AchievementDetailDialog>(the list's dialog root, achievement).
    });
    Icon->SetSprite(Game::Resource->GetTrophySprite(config->TrophyType));
    Title->SetText(Localize(config->Title));
    const AchievementStatus status = achievement->Status;
    SetShown(CompleteText, status == AchievementStatus::Complete);
    SetShown(NotCompleteText, status == AchievementStatus::NotComplete);
    // Claim turns this effect on, and a reused cell would otherwise still show it.
    CollectionEffectAnimator->SetActive(false);
    // An unfinished entry shows the button too, but it stays disabled; only the Complete case
    // below enables it.
    SetShown(ClaimButton, status != AchievementStatus::Claim);
    const auto* items = dynamic_cast<const ItemAchievementConfig*>(config);
    // Only a collection achievement with more than one item counts as a set: three ids pick the
    // second icon, one id the first. The cast gives null for other kinds of config, so it is
    // tested before the ids are read.
    const bool isSet = achievement->Type == AchievementType::Collection && items && items->ItemIds.size() > 1;
    ClaimBtnImage->LoadSprite(isSet ? "Icons/icon_collection_active2" : "Icons/icon_collection_active1");
    RewardText->SetText("");
    switch (status) {
    case AchievementStatus::Claim:
        CompleteDateTime->SetText(Format(DateFormat, achievement->CompleteDateTime));
        RewardText->SetText(GenerateRewardDesc(config->RewardList));
        break;
    case AchievementStatus::NotComplete:
        CompleteDateTime->SetText(Localize("[MemorialDayCell.f6ca150930378d360a6cd152ecd29406]"));
        NotCompleteText->SetText(Localize("[MemorialDayCell.cf0a3e55eb8407fcf599c7e9e0886bb1]"));
        break;
    case AchievementStatus::Complete:
        CompleteDateTime->SetText(Format(DateFormat, achievement->CompleteDateTime));
        CompleteText->SetText(Localize(achievement->Type == AchievementType::Collection
                                           ? "[MemorialDayCell.ee48461ec7f52207c6a91896c0e93afa]"
                                           : "[MemorialDayCell.0a2872406ae8a28271a332240d80bbcf]"));
        ClaimButton->SetInteractable(true);
        // The handler holds its own shared pointer, so the achievement lives as long as the
        // handler and a tap claims the entry that was drawn.
        ClaimButton->OnClick.Add(this, [this, achievement] { Claim(achievement); });
        break;
    }
}

// Looks up the config and checks the status again at the tap, so an entry that has been claimed in
// the meantime pays nothing.
void MemorialDayCell::Claim(std::shared_ptr<AchievementBase> achievement)
{
    const AchievementConfigBase* config = ConfigOf(*achievement);
    if (!config || achievement->Status != AchievementStatus::Complete)
        return;
    ClaimButton->SetInteractable(false);
    CollectionEffectAnimator->SetActive(true);
    SetShown(ClaimButton, false);
    // Set before the rewards are given, so that a repeated call while they are handed out stops at
    // the check above.
    achievement->Status = AchievementStatus::Claim;
    // A reward takes exactly one of the two ways, currency through the tip and the rest through
    // GoalComponent, so none is handled twice.
    for (const GoalReward& reward : config->RewardList) {
        if (const CurrencyReward* currency = reward.AsCurrency())
            PopUpRewardTip::CreateTip(ClaimBtnImage->Object(), currency->Type, currency->Count);
        else
            GoalComponent::InvokeReward(reward);
    }
    // The cell isn't redrawn after a claim, so the text that UpdateContent would show for a
    // claimed entry is set here. The cell also keeps its place until the next UpdateData sorts the
    // list again.
    RewardText->SetText(GenerateRewardDesc(config->RewardList));
    PlayUISound(AudioEnum::UISound_TearOffReward);
}

// IsCollection picks the counts, the label and the entries together; they must stay in step, or
// the progress would describe another list.
void MemorialDayPanel::UpdateData(AchievementPanel& page)
{
    // The page is held by a handle and tested at the tap, because it may be gone by then.
    BindButton(Return, AudioEnum::UISound_OpenTrend, {this, [this, owner = Handle<AchievementPanel>(page)] {
                                                          Object().SetActive(false);
                                                          if (owner)
                                                              owner->Show();
                                                      }});
    const Achievement& record = Book();
    const int complete = IsCollection ? record.GetCollectionCompleteCount() : record.GetAchievementCompleteCount();
    const int total = IsCollection ? record.GetCollectionCount() : record.GetAchievementCount();
    // Cast before dividing, since 3 of 12 would be 0 in integers instead of 0.25. An empty record
    // gives 0 and avoids a division by zero.
    const float ratio = total > 0 ? static_cast<float>(complete) / static_cast<float>(total) : 0;
    Progress->SetText(Localize(IsCollection ? "[CollectionPanel.572c4a21123cb37d2b005d5e1fb300e3]"
                                            : "[MemorialDayPanel.572c4a21123cb37d2b005d5e1fb300e3]",
                               ratio, complete, total));
    ScrollView->UpdateData(SortedForClaiming(IsCollection ? record.CollectionBaseDic : record.MemorialDayDic));
    // Back to the top, where the sort has put the entries that can be claimed.
    ScrollView->JumpTo(0);
}

Achievement* AchievementPanel::Data() const
{
    return &Book();
}

void AchievementPanel::Init()
{
    ApplicationBasePanel::Init();
    BindButton(CollectionButton, AudioEnum::UISound_TapPhone, {this, [this] {
                                                                   CollectionPanel->UpdateData(*this);
                                                                   CollectionPanel->Object().SetActive(true);
                                                               }});
    BindButton(MemorialDayButton, AudioEnum::UISound_TapPhone, {this, [this] {
                                                                    MemorialDayPanel->UpdateData(*this);
                                                                    MemorialDayPanel->Object().SetActive(true);
                                                                }});
    // Binds the book's tabs and its Return button before the button below can open it.
    PictorialBookPanel->Init(*this);
    BindButton(PictorialBookButton, AudioEnum::UISound_TapPhone, {this, [this] {
                                                                      // UpdateData only adds blocks and cells, so without
                                                                      // clearing first each opening would show the book's
                                                                      // contents once more.
                                                                      PictorialBookPanel->ClearData();
                                                                      PictorialBookPanel->UpdateData();
                                                                      PictorialBookPanel->Object().SetActive(true);
                                                                  }});
}

// Runs again on each return from a list or book, so it sets every marker and item from the record
// and relies on nothing drawn before.
void AchievementPanel::Show()
{
    const Achievement& record = Book();
    SetMarker(CollectionButton, record.GetCollectionNotificationCount());
    SetMarker(MemorialDayButton, record.GetAchievementNotificationCount());
    SetMarker(PictorialBookButton, record.GetPictorialBookNotificationCount());
    TotalProgress->SetText(Localize("[AchievementPanel.d5c1b23d776491286b089629a4159d7a]", record.GetCompleteCount(),
                                    record.GetTotalCount()));
    for (const Handle<AchievementRecentlyItem>& item : AchievementRecentlyItems)
        item->Object().SetActive(false);
    // Stops at the shorter of the two: two memorials in three items leave the last hidden, and
    // five memorials show only the first three.
    for (size_t index = 0; index < record.RecentlyMemorials.size() && index < AchievementRecentlyItems.size();
         ++index) {
        AchievementRecentlyItems[index]->Init(record.RecentlyMemorials[index]);
        AchievementRecentlyItems[index]->Object().SetActive(true);
    }
}

void AchievementPanel::OnDispose()
{
    PictorialBookPanel->ClearData();
}

} // namespace Gloamrun
