#pragma once

#include "engine/core/DateTime.h"
#include "engine/data/Record.h"
#include "player/IApplicationData.h"

#include <memory>
#include <optional>

namespace Gloamrun {

struct QuestBase;

// The quests of the day, drawn anew on each calendar day of network time.
struct DailyQuest final : IApplicationData {
    DateTime LastTaskRefreshTime;
    // The first is the one for finishing the others.
    std::vector<std::shared_ptr<QuestBase>> Quests;
    KeptFields Kept;
    FIELDS(LastTaskRefreshTime, Quests, Kept)

    void OnLoaded() { std::erase(Quests, nullptr); }

    // The quests that wait to be claimed.
    int NotificationCount() const override;
    void UpdateData() override { RefreshQuest(); }

    // Draws new quests and has the game saved, if network time says that it is due.
    void RefreshQuest();
    void Refresh();

    // Something happened; a thing that is counted comes with its amount.
    void Event(const std::string& key, std::optional<int> amount = {});
};

} // namespace Gloamrun
