/*
 * Tells the time from the system's clock, or from a fixed setting once Set or Advance has been
 * called. The setting is kept in UTC with its offset, and the mutex guards it; readers work on a
 * copy.
 */
#include "engine/host/Calendar.h"

#include <chrono>
#include <ctime>
#include <mutex>
#include <optional>

namespace Engine::Calendar {
namespace {

struct Setting {
    DateTime Utc;
    TimeSpan UtcOffset;
};

std::mutex s_Mutex;
std::optional<Setting> s_Setting;

std::optional<Setting> CurrentSetting()
{
    const std::scoped_lock lock(s_Mutex);
    return s_Setting;
}

} // namespace

DateTime Now()
{
    return ToLocal(UtcNow());
}

DateTime UtcNow()
{
    if (const std::optional<Setting> setting = CurrentSetting())
        return setting->Utc;
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::UnixEpoch() + TimeSpan{sinceEpoch.count()};
}

DateTime ToLocal(DateTime utc)
{
    if (const std::optional<Setting> setting = CurrentSetting())
        return utc + setting->UtcOffset;
    // Whole seconds serve just to look up the offset, which includes summer time at that moment;
    // the fraction survives in utc.
    const std::time_t seconds = (utc - DateTime::UnixEpoch()).Ticks / TimeSpan::TicksPerSecond;
    std::tm local{};
    localtime_r(&seconds, &local);
    return utc + TimeSpan{local.tm_gmtoff * TimeSpan::TicksPerSecond};
}

void Set(DateTime now, TimeSpan utcOffset)
{
    const std::scoped_lock lock(s_Mutex);
    s_Setting = {now - utcOffset, utcOffset};
}

void Advance(TimeSpan span)
{
    const DateTime utc = UtcNow();
    const DateTime now = ToLocal(utc);
    // At 12:00 UTC and 14:00 local time, advancing by an hour sets 15:00 with an offset of two
    // hours, stored as 13:00 UTC.
    Set(now + span, now - utc);
}

} // namespace Engine::Calendar
