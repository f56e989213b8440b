#pragma once

#include "config/ConfigRecord.h"
#include "config/TriggerTime.h"
#include "engine/core/Callback.h"

namespace Gloamrun {

// Starts the events in the background; they go on through any change of scene.
void RunEvents(EventList events, Callback<> onComplete = {});

// Starts a level's list for one of its moments unless it has once run to its end, and calls back in either case.
void RunLevelEventsOnce(int levelId, TriggerTime moment, const EventList& events, Callback<> onComplete = {});

// One event for each pick-up that still lies about, so that nothing dropped is lost.
EventList ClaimAllProps();

EventList Joined(EventList first, const EventList& second);

} // namespace Gloamrun
