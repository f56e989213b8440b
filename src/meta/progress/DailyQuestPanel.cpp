#include "meta/progress/DailyQuestPanel.h"

#include "engine/widgets/ScrollView.h"
#include "player/UserData.h"
#include "player/progress/Quest.h"
#include "ui/core/Screens.h"
#include "ui/dialogs/DailyQuestItem.h"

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
    SceneObject& list = ScrollRect->Content->Object();
    for (size_t index = 0; index < Data()->Quests.size(); ++index) {
        const std::shared_ptr<QuestBase>& quest = Data()->Quests[index];
        SceneObject& object = *Instantiate("Item/DailyQuestItem", &list);
        object.Name = std::to_string(quest->Difficult);
        auto& row = object.Require<DailyQuestItem>();
        row.Init(quest);
        row.SetBackgroundIndex(static_cast<int>(index));
        row.OnClickClaim.Add(this, &DailyQuestPanel::RefreshCompleteQuest);
    }
}

void DailyQuestPanel::RefreshCompleteQuest()
{
    // A claim counts towards the all-quests quest, which may have become claimable.
    for (DailyQuestItem* row : ScrollRect->Content->Object().GetAllInChildren<DailyQuestItem>()) {
        if (row->Value && row->Value->Status == QuestStatus::Complete)
            row->Refresh();
    }
}

} // namespace Gloamrun
