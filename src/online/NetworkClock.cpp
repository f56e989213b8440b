/*
 * Fetches the time from SNTP servers on one worker thread and keeps only its difference from the
 * device's clock. Fetch puts a host list into a single slot and wakes the worker, which takes the
 * list, asks the hosts in turn and stores the first usable answer through Set. Now adds the stored
 * difference to the device's clock. One mutex covers the difference and the slot, and it is free
 * while a server is being asked.
 */
#include "online/NetworkClock.h"

#include "engine/core/ParseInteger.h"
#include "engine/host/Calendar.h"
#include "engine/net/Udp.h"
#include "framework/core/Log.h"

#include <utility>

namespace Gloamrun {
namespace {

constexpr int SntpPort = 123;
constexpr double AnswerTimeoutSeconds = 3;
constexpr size_t PacketSize = 48;
// No leap warning, version 3, client mode.
constexpr char RequestHeader = 0x1B;
constexpr int ModeMask = 0b111;
constexpr int ServerMode = 4;
// Stratum 0 is a refusal, and 16 a server that has no time itself.
constexpr int HighestStratum = 15;
constexpr size_t TransmitSecondsOffset = 40;
constexpr size_t TransmitFractionOffset = 44;

uint64_t ReadBigEndian32(std::string_view packet, size_t offset)
{
    uint64_t value = 0;
    // The bytes 00 00 01 02 give 258. The cast matters where char is signed: a byte of 0xFF would
    // otherwise widen to -1 and set all the higher bits.
    for (const char byte : packet.substr(offset, 4))
        value = value << 8 | static_cast<uint8_t>(byte);
    return value;
}

// Gives UTC, and throws when the host does not.
DateTime Ask(const std::string& hostAndPort, const std::stop_token& stop)
{
    const size_t colon = hostAndPort.find(':');
    // Without a colon the port is 123; text after the colon that is no number gives port 0.
    const int port = colon == std::string::npos ? SntpPort : ParseInteger(hostAndPort.substr(colon + 1)).value_or(0);
    const std::vector<std::string> addresses = Udp::Resolve(hostAndPort.substr(0, colon), stop);
    for (const std::string& address : addresses)
        Log::Debug("IP:{}", address);

    std::string request(PacketSize, '\0');
    request[0] = RequestHeader;
    const std::string answer = Udp::Exchange(addresses.front(), port, request, AnswerTimeoutSeconds, stop);
    if (const std::optional<DateTime> time = NetworkClock::ReadAnswer(answer))
        return *time;
    // Thrown so that an unusable answer sends AskInTurn on to the next host, as a network failure
    // does.
    throw std::runtime_error("The answer holds no time.");
}

} // namespace

std::optional<DateTime> NetworkClock::Now() const
{
    const std::scoped_lock lock(m_Mutex);
    return m_ClockError ? std::optional(Calendar::Now() + *m_ClockError) : std::nullopt;
}

void NetworkClock::Set(DateTime now)
{
    const std::scoped_lock lock(m_Mutex);
    // If the server says 12:00:05 when the device says 12:00:00, five seconds are kept, and at
    // 12:10:00 on the device Now gives 12:10:05.
    m_ClockError = now - Calendar::Now();
}

void NetworkClock::Forget()
{
    const std::scoped_lock lock(m_Mutex);
    m_ClockError.reset();
}

void NetworkClock::Fetch(std::vector<std::string> hosts)
{
    // It waits for the fetch under way, if any.
    Log::Info("wait get time lock");
    const std::scoped_lock lock(m_Mutex);
    // A list that is still waiting is replaced, so the latest request wins.
    m_WaitingFetch = std::move(hosts);
    m_FetchWanted.notify_one();
    // The thread starts with the first fetch. The lock held here keeps two first callers from each
    // starting one.
    if (!m_Worker.joinable())
        m_Worker = std::jthread([this](const std::stop_token& stop) { Work(stop); });
}

std::optional<DateTime> NetworkClock::ReadAnswer(std::string_view datagram)
{
    // The size is checked first because the reads below reach up to byte 48. The mode is in the
    // low three bits: 0x1C passes with 4, while the request's own 0x1B has 3.
    if (datagram.size() < PacketSize || (datagram[0] & ModeMask) != ServerMode)
        return std::nullopt;
    const int stratum = static_cast<uint8_t>(datagram[1]);
    const uint64_t seconds = ReadBigEndian32(datagram, TransmitSecondsOffset);
    const uint64_t fraction = ReadBigEndian32(datagram, TransmitFractionOffset);
    if (stratum < 1 || stratum > HighestStratum || (seconds == 0 && fraction == 0))
        return std::nullopt;
    // The fraction counts in units of 1/2^32 second, so 0x80000000 gives 500 milliseconds. The
    // product needs the 64-bit type, as it can exceed 32 bits.
    const auto milliseconds = static_cast<int64_t>(seconds * 1000 + (fraction * 1000 >> 32));
    return DateTime(1900, 1, 1) + TimeSpan{milliseconds * TimeSpan::TicksPerMillisecond};
}

void NetworkClock::Work(const std::stop_token& stop)
{
    while (!stop.stop_requested()) {
        std::unique_lock lock(m_Mutex);
        // The wait gives false when a stop is requested and no list is waiting, which ends the
        // thread.
        if (!m_FetchWanted.wait(lock, stop, [this] { return m_WaitingFetch.has_value(); }))
            return;
        // Emptying the slot lets another Fetch fill it while this list is being worked on.
        const std::vector<std::string> hosts = *std::exchange(m_WaitingFetch, std::nullopt);
        // The mutex must be released here: Set locks it again on this same thread and would
        // deadlock.
        lock.unlock();
        AskInTurn(hosts, stop);
    }
}

void NetworkClock::AskInTurn(const std::vector<std::string>& hosts, const std::stop_token& stop)
{
    Log::Info("start sync network time");
    // If no host gives a usable answer, the difference from an earlier fetch stays in place.
    for (const std::string& host : hosts) {
        Log::Info(host);
        try {
            // The server's UTC is made local before Set compares it with the device's local time;
            // otherwise the zone offset would become part of the difference.
            const DateTime now = Calendar::ToLocal(Ask(host, stop));
            Log::Debug(now.ToString());
            return Set(now);
        } catch (const std::exception& error) {
            // After a stop request the error is not logged and no further host is asked, so that
            // the thread can end soon.
            if (stop.stop_requested())
                return;
            Log::Error("访问NTP服务器失败{}: {}", host, error.what());
        }
    }
}

} // namespace Gloamrun
