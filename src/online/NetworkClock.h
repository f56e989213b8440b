#pragma once

#include "engine/core/DateTime.h"
#include "game/Gloamrun.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace Gloamrun {

// The time of a public time server, fetched by SNTP on a worker thread and carried on by the device's clock.
class NetworkClock {
public:
    // In the device's time zone; nothing while it is unknown.
    std::optional<DateTime> Now() const;
    void Set(DateTime now);
    void Forget();

    // Asks the hosts in turn until one answers. While a fetch runs, at most one more waits.
    void Fetch(std::vector<std::string> hosts);

    // The UTC time in a server's answer; nothing for one that is malformed, refuses or has no time itself.
    static std::optional<DateTime> ReadAnswer(std::string_view datagram);

private:
    void Work(const std::stop_token& stop);
    void AskInTurn(const std::vector<std::string>& hosts, const std::stop_token& stop);

    mutable std::mutex m_Mutex;
    std::optional<TimeSpan> m_ClockError;
    std::optional<std::vector<std::string>> m_WaitingFetch;
    std::condition_variable_any m_FetchWanted;
    // Last, so that it stops before the rest is destroyed.
    std::jthread m_Worker;
};

} // namespace Gloamrun
