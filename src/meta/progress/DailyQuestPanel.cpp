#include "meta/progress/DailyQuestPanel.h"

#include "engine/widgets/ScrollView.h"
#include "player/UserData.h"
#include "player/progress/Quest.h"
#include "ui/core/Screens.h"

namespace Gloamrun {

REGISTER_TYPES(DailyQuestPanel);

DailyQuest* DailyQuestPanel::Data() const
{
    return &UserData::Instance().UserWorld.DailyQuest;
}

void DailyQuestPanel::Show()
{
    ApplicationBasePanel::Show();
    Data()->RefreshQuest();
    ScrollRect->Content->Object().DestroyChildren();
    for (size_t index = 0; index < Data()->Quests.size(); ++index) {
        // TODO(wire): make a row from "Item/DailyQuestItem" under the list, DailyQuestItem.Init(quest), background
        // index = index, the row named after the quest's Difficult, OnClickClaim = RefreshCompleteQuest.
        (void)index;
    }
}

void DailyQuestPanel::RefreshCompleteQuest()
{
    // TODO(wire): redraw every DailyQuestItem row whose quest is Complete.
}

} // namespace Gloamrun
