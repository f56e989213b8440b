#pragma once

#include "player/progress/DailyQuest.h"
#include "ui/core/ApplicationPanel.h"

namespace Gloamrun {

// The to-do app: today's quests, drawn anew on a new day before the list is shown.
class DailyQuestPanel : public ApplicationPanel<DailyQuest> {
public:
    AssetRef<Template> QuestItem;
    Handle<ScrollView> ScrollRect;
    FIELDS(QuestItem, ScrollRect)

    DailyQuest* Data() const override;
    void Show() override;
    void RefreshCompleteQuest();
};

} // namespace Gloamrun
