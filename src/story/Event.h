#pragma once

#include "config/ConfigRecord.h"
#include "engine/core/Routine.h"

namespace Gloamrun {

struct GoalReward;

// One step of the story, as it stands in the lists of levels, items, buildings, chapters and goal results. Events are
// configuration and keep no state between runs.
class Event : public Record {
public:
    // The key of the routine runner under which most lists run.
    static constexpr const char* RoutineKey = "LevelEvent";

    // Ends when the event is done, which may take the player's answer.
    virtual Routine Invoke() const = 0;

    // The event that announces a reward; null for a currency, fragments or experience.
    static std::shared_ptr<Event> ConvertRewardEvent(const GoalReward& reward);

    // Plays the events one after the other. One that is null or fails is logged and the list goes on.
    static Routine RunEvent(EventList events, Callback<> onComplete = {});
};

} // namespace Gloamrun
