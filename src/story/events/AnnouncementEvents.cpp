#include "story/events/AnnouncementEvents.h"

#include "config/GoalReward.h"
#include "player/UserData.h"
#include "render/scripts/Props.h"
#include "ui/core/ClickListener.h"
#include "ui/core/Screens.h"
#include "ui/dialogs/AnnouncementDialogs.h"
#include "ui/dialogs/ZombieExpFullTipDialog.h"

namespace Gloamrun {

REGISTER_TYPES(UnlockZombie, UnlockSkill, UnlockItem, ZombieExpFull);

std::shared_ptr<Event> Event::ConvertRewardEvent(const GoalReward& reward)
{
    const int* id = std::get_if<int>(&reward.Para);
    if (id && reward.Type == GoalRewardType::UnlockZombie)
        return std::make_shared<UnlockZombie>(*id);
    if (id && reward.Type == GoalRewardType::Skill)
        return std::make_shared<UnlockSkill>(*id);
    if (id && reward.Type == GoalRewardType::Item)
        return std::make_shared<UnlockItem>(*id);
    return nullptr;
}

Routine UnlockZombie::Invoke() const
{
    if (UserData::Instance().HasUnlockZombie(ZombieId))
        co_await Dialog::ShowUntilClosed<NewZombieDialog>(ZombieId);
}

Routine UnlockSkill::Invoke() const
{
    if (UserData::Instance().CharacterSkills.Contains(SkillId))
        co_await Dialog::ShowUntilClosed<NewSkillDialog>(SkillId);
}

Routine UnlockItem::Invoke() const
{
    if (UserData::Instance().HasItem(ItemId))
        co_await Dialog::ShowUntilClosed<NewItemDialog>(ItemId);
}

Routine ZombieExpFull::Invoke() const
{
    co_await Dialog::ShowUntilClosed<ZombieExpFullTipDialog>(ZombieId);
}

Routine ClaimItem::Invoke() const
{
    // A prop that the player has already tapped, or that is gone, has been claimed.
    if (!Props || Props->Object().IsDoomed())
        co_return;
    PointerEvent tap;
    Props->OnPointerClick(tap);
    // A pick-up with a claim is waited for; it goes with its prop.
    if (const Handle listener = Props->Object().Get<ClickListener>()) {
        listener->OnPointerClick(tap);
        co_await Until([listener] { return !listener || listener->Object().IsDoomed(); });
    }
    // The item's announcement is read before the list goes on. A story's line that followed at once would lie over
    // it, and the tap meant for its Continue would advance the line instead, while the announcement stayed behind.
    co_await Until([] { return !IsAnnouncingItems(); });
}

} // namespace Gloamrun
