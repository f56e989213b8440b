#include "story/Event.h"

#include "framework/core/Log.h"
#include "framework/utility/Coroutine.h"

namespace Gloamrun {

namespace {

// Holds the event for as long as it runs.
Routine Play(std::shared_ptr<Event> event)
{
    co_await event->Invoke();
}

} // namespace

Routine Event::RunEvent(EventList events, Callback<> onComplete)
{
    for (const std::shared_ptr<Event>& event : events) {
        if (event)
            co_await Utility::Coroutine::Run(Play(event));
        else
            Log::Error("A list of story events holds an empty entry.");
    }
    onComplete();
}

} // namespace Gloamrun
