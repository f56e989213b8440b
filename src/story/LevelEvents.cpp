/*
 * Starts lists of story events under one shared routine key, keeps a level's list from running
 * again once recorded, and builds lists from pick-ups or other lists.
 */
#include "story/LevelEvents.h"

#include "framework/utility/Coroutine.h"
#include "player/UserData.h"
#include "render/scripts/Props.h"
#include "story/events/AnnouncementEvents.h"

namespace Gloamrun {

void RunEvents(EventList events, Callback<> onComplete)
{
    Utility::Coroutine::Run(Event::RoutineKey, Event::RunEvent(std::move(events), std::move(onComplete)));
}

void RunLevelEventsOnce(int levelId, TriggerTime moment, const EventList& events, Callback<> onComplete)
{
    if (UserData::Instance().LevelEventHasTrigger(levelId, moment)) {
        onComplete();
        return;
    }
    // Holds copies, since the events outlast this call. The trigger is recorded only at the end of
    // the list, and before onComplete, which thus already finds it set.
    const auto record = [=] {
        UserData::Instance().LevelEventCompleteTrigger(levelId, moment);
        onComplete();
    };
    RunEvents(events, {Forever, record});
}

EventList ClaimAllProps()
{
    EventList claims;
    for (Props* prop : SceneObject::FindAllOfType<Props>())
        claims.push_back(std::make_shared<ClaimItem>(prop));
    return claims;
}

EventList Joined(EventList first, const EventList& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

} // namespace Gloamrun
