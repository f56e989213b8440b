#pragma once

#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

// These block, so they belong on a worker thread. A failure, a time-out or a stop request throws std::runtime_error;
// a stop request is honoured at once, even while a name server stays silent.
namespace Engine::Udp {

// The host's IPv4 addresses in dotted form; never none.
std::vector<std::string> Resolve(const std::string& host, const std::stop_token& stop = {});

// Sends one datagram to an IPv4 address and gives the first one that comes back from there.
std::string Exchange(const std::string& address, int port, std::string_view request, double timeoutSeconds,
                     const std::stop_token& stop = {});

} // namespace Engine::Udp
