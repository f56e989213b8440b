#include "ui/dialogs/AnnouncementDialogs.h"

#include "config/ConfigComponent.h"
#include "config/UpgradeDatabase.h"
#include "config/base/MotherBaseBuildingDatabase.h"
#include "config/skills/CharacterSkillDatabase.h"
#include "config/store/ItemDatabase.h"
#include "config/units/UnitDatabase.h"
#include "game/CenterControlComponent.h"
#include "online/AnalyticsEvents.h"
#include "player/Item.h"
#include "player/PlayerEvents.h"
#include "story/LevelEvents.h"
#include "ui/core/Screens.h"
#include "ui/core/Stamp.h"

namespace Gloamrun {

REGISTER_TYPES(NewRewardDialog, NewItemDialog, NewSkillDialog, NewZombieDialog, NewBuildingDialog,
               NewUpgradeEffectDialog);

namespace {

// The button comes late, so that a tap meant for something else does not sweep the news away.
constexpr float ContinueDelay = 0.7f;
constexpr float ContinueFadeSeconds = 0.2f;

// A building's level can unlock several lines in one frame, and each gets its own note.
Routine AnnounceUpgrade(const UpgradeEffectConfig* line)
{
    return Dialog::ShowUntilClosed<NewUpgradeEffectDialog>(line);
}

int s_ItemAnnouncements = 0;

// Counts one item's announcement from its request until it is closed, or until its routine is stopped.
class PendingItemAnnouncement {
public:
    PendingItemAnnouncement() { ++s_ItemAnnouncements; }
    ~PendingItemAnnouncement() { --s_ItemAnnouncements; }
    PendingItemAnnouncement(const PendingItemAnnouncement&) = delete;
    PendingItemAnnouncement& operator=(const PendingItemAnnouncement&) = delete;
};

// The count is taken by the caller, since the routine's frame owns it from the call on, whether the routine starts.
Routine AnnounceItem(int itemId, Callback<> onContinue, std::unique_ptr<PendingItemAnnouncement> pending)
{
    co_await Dialog::ShowUntilClosed<NewItemDialog>(itemId);
    pending.reset();
    onContinue();
}

} // namespace

void ShowPlayerAnnouncements(Owner owner)
{
    PlayerEvents::UpgradeAnnounced.Add(
        owner, [owner](const UpgradeEffectConfig& line) { StartRoutine(owner, AnnounceUpgrade(&line)); });
    PlayerEvents::ItemAnnounced.Add(owner, [owner](const Item& item, Callback<> onContinue) {
        StartRoutine(owner, AnnounceItem(item.Id, std::move(onContinue), std::make_unique<PendingItemAnnouncement>()));
    });
}

bool IsAnnouncingItems()
{
    return s_ItemAnnouncements > 0;
}

void AnnouncementDialog::Announce(const Asset<Sprite>& icon, const std::string& name, const std::string& desc)
{
    Icon->SetSprite(icon);
    Name->SetText(name);
    Desc->SetText(desc);
    BindClose(Continue);
    Continue->SetInteractable(false);
    Tweens::FadeIn(Continue->Object(), ContinueFadeSeconds).Delayed(ContinueDelay).OnEnd(this, [this] {
        Continue->SetInteractable(true);
    });
    DropStamp(*Stamp, Object().At("Dialog"));
}

void AnnouncementDialog::ReportUnlock(const char* unlockType, std::optional<int> id) const
{
    using enum gunlockPara;
    if (id)
        Analytics::EventGameUnlock({{unlocktype, unlockType}, {unlockid, *id}, {unlockname, Name->Text()}});
    else
        Analytics::EventGameUnlock({{unlocktype, unlockType}, {unlockname, Name->Text()}});
}

void NewRewardDialog::Init(const Data& reward)
{
    Announce(reward.Icon, reward.Name, reward.Desc);
    Icon->Object().SetLocalScale(reward.IconScale);
}

void NewItemDialog::Init(int itemId)
{
    const ItemConfig unknown;
    const ItemConfig* found = Game::Config->Get<ItemDatabase>()->FindItemConfig(itemId);
    const ItemConfig& item = found ? *found : unknown;
    Announce(item.Icon, Localize(item.Name), Localize(item.Desc));
    ReportUnlock("物品解锁", itemId);
}

void NewSkillDialog::Init(int skillId)
{
    const CharacterSkillConfig unknown;
    const CharacterSkillConfig* found = Game::Config->Get<CharacterSkillDatabase>()->GetCharacterSkillConfig(skillId);
    const CharacterSkillConfig& skill = found ? *found : unknown;
    // The label may hold a place for a value of the skill's level.
    Announce(skill.Icon, Localize(skill.Name), found ? skill.GetUpgradeDesc(1) : "");
    ReportUnlock("技能解锁", skillId);
}

void NewZombieDialog::Init(int unitId)
{
    const UnitDataConfig unknown;
    const UnitDataConfig* found = Game::Config->Get<UnitDatabase>()->FindUnit(unitId);
    const UnitDataConfig& unit = found ? *found : unknown;
    Announce(unit.Sprite, Localize(unit.Name), Localize(unit.Desc));
    ReportUnlock("丧尸解锁", unitId);
}

void NewBuildingDialog::Init(const MotherBaseBuildingConfig* building)
{
    Announce(building->Icon, Localize(building->Name), Localize(building->Desc));
    ReportUnlock("建筑解锁", std::nullopt);
    Continue->OnClick.Add(Forever, [building] {
        RunEvents(building->OnConstructCompleteEvents, {Game::CenterControl, &CenterControlComponent::SaveAndUpload});
    });
}

void NewUpgradeEffectDialog::Init(const UpgradeEffectConfig* line)
{
    Announce(line->Icon, Localize(line->Title), Localize(line->Label));
    ReportUnlock("强化项解锁", line->Id);
}

} // namespace Gloamrun
