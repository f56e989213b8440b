#pragma once

#include "engine/core/DateTime.h"

// The device's date and time of day, which the player can change. Any thread may use it.
namespace Engine::Calendar {

// In the device's time zone.
DateTime Now();
DateTime UtcNow();
DateTime ToLocal(DateTime utc);

// Detaches the calendar from the system's clock: it stands at this local time until it is set again or advanced.
void Set(DateTime now, TimeSpan utcOffset = {});
void Advance(TimeSpan span);

} // namespace Engine::Calendar
