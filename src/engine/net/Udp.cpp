/*
 * Resolves host names and exchanges single datagrams over IPv4, blocking the caller but watching
 * for a stop request. `Resolve` queues the look-up on a shared thread and waits for its future in
 * short slices, and `Exchange` polls its socket in slices of the same length. An error in a
 * look-up reaches the caller through the future.
 */
#include "engine/net/Udp.h"

#include "engine/core/Descriptor.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <system_error>
#include <thread>

namespace Engine::Udp {
namespace {

using Clock = std::chrono::steady_clock;

// Both waits wake this often, so a stop request is noticed after about 20 ms at the latest.
constexpr std::chrono::milliseconds StopCheckInterval(20);
// A UDP payload over IPv4 has at most 65507 bytes, so no answer is cut short.
constexpr size_t LargestDatagram = 65536;

void Require(bool condition, const char* action)
{
    // The action is a plain pointer so that no string is built between the failed call and this
    // reading of errno.
    if (!condition)
        throw std::system_error(errno, std::generic_category(), action);
}

void ThrowIfStopped(const std::stop_token& stop)
{
    if (stop.stop_requested())
        throw std::runtime_error("The exchange was stopped.");
}

std::vector<std::string> LookUp(const std::string& host)
{
    // Without a socket type, getaddrinfo would list an address once for each type.
    const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_DGRAM};
    addrinfo* found = nullptr;
    if (const int error = getaddrinfo(host.c_str(), nullptr, &wanted, &found))
        throw std::runtime_error(fmt::format("Cannot resolve {}: {}", host, gai_strerror(error)));
    std::vector<std::string> addresses;
    for (const addrinfo* entry = found; entry; entry = entry->ai_next) {
        char text[INET_ADDRSTRLEN];
        const in_addr& address = reinterpret_cast<const sockaddr_in*>(entry->ai_addr)->sin_addr;
        addresses.emplace_back(inet_ntop(AF_INET, &address, text, sizeof text));
    }
    freeaddrinfo(found);
    return addresses;
}

// The system's look-up cannot be interrupted, so look-ups run in turn on a thread of their own that a caller can
// leave behind. The thread waits for the next look-up for as long as the process lasts: one that ended while the
// process exits could be caught half gone by the leak check, which stops every thread.
class LookUps {
public:
    using Task = std::packaged_task<std::vector<std::string>()>;

    static LookUps& Shared()
    {
        // Never destroyed, since its thread never ends.
        static LookUps* const lookUps = new LookUps();
        return *lookUps;
    }

    std::future<std::vector<std::string>> Post(const std::string& host)
    {
        // The host is copied, because the caller may have given up and gone before the look-up has
        // its turn.
        Task task([host] { return LookUp(host); });
        std::future addresses = task.get_future();
        {
            const std::scoped_lock lock(m_Mutex);
            m_Waiting.push_back(std::move(task));
        }
        m_Posted.notify_one();
        return addresses;
    }

private:
    LookUps()
    {
        // The members are already initialised when the constructor's body runs, so the thread may
        // use them at once.
        std::thread([this] { Serve(); }).detach();
    }

    [[noreturn]] void Serve()
    {
        for (;;) {
            std::unique_lock lock(m_Mutex);
            m_Posted.wait(lock, [this] { return !m_Waiting.empty(); });
            Task task = std::move(m_Waiting.front());
            m_Waiting.pop_front();
            // The lock is released first, or a slow look-up would block everyone who wants to post
            // another.
            lock.unlock();
            // The task stores an exception in its future, so a failed look-up does not end the
            // thread.
            task();
        }
    }

    std::mutex m_Mutex;
    std::condition_variable m_Posted;
    std::deque<Task> m_Waiting;
};

} // namespace

std::vector<std::string> Resolve(const std::string& host, const std::stop_token& stop)
{
    // Unlike one from std::async, this future does not wait when it is destroyed, so a stopped
    // caller can leave at once. The look-up still runs to its end and delays those queued behind
    // it.
    std::future addresses = LookUps::Shared().Post(host);
    while (addresses.wait_for(StopCheckInterval) != std::future_status::ready)
        ThrowIfStopped(stop);
    return addresses.get();
}

std::string Exchange(const std::string& address, int port, std::string_view request, double timeoutSeconds,
                     const std::stop_token& stop)
{
    sockaddr_in peer{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
    // The cast above wraps a port that is too large, 65589 to 53 for instance, so the range is
    // checked before the address is used.
    if (port <= 0 || port > UINT16_MAX || inet_pton(AF_INET, address.c_str(), &peer.sin_addr) != 1)
        throw std::runtime_error(fmt::format("{}:{} is no IPv4 address and port.", address, port));

    const Descriptor connection(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    Require(connection >= 0, "Cannot open a socket");
    // Connecting a UDP socket sends nothing. It makes the system drop datagrams from other senders
    // and report an unreachable port as an error.
    Require(connect(connection, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) == 0, "Cannot connect");
    Require(send(connection, request.data(), request.size(), 0) >= 0, "Cannot send");

    const auto deadline = Clock::now() + std::chrono::duration<double>(timeoutSeconds);
    pollfd watched{.fd = connection, .events = POLLIN};
    while (poll(&watched, 1, StopCheckInterval.count()) <= 0) {
        ThrowIfStopped(stop);
        if (Clock::now() >= deadline)
            throw std::runtime_error("No answer came in time.");
    }
    std::string answer(LargestDatagram, '\0');
    // The socket does not block, so if the datagram turns out to be unusable after the poll, this
    // fails instead of waiting past the deadline. A length of 0 is a valid, empty answer.
    const ssize_t length = recv(connection, answer.data(), answer.size(), 0);
    Require(length >= 0, "Cannot receive");
    return answer.substr(0, length);
}

} // namespace Engine::Udp
