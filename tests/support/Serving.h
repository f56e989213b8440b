/*
 * Gives tests a peer on the loopback address: an HTTP server that runs on its own thread, or a
 * bare socket. Both take a free port from the system and build their URL from it.
 */
#pragma once

#include "engine/core/Descriptor.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

namespace Testing {

// Serves on a free loopback port for as long as it lives.
class Serving {
public:
    // Members are initialised in the order of declaration, so the port is bound before the thread
    // listens on it. Waiting for the server to run lets a stop that follows at once take effect.
    explicit Serving(httplib::Server& server)
        : m_Server(server),
          m_Port(server.set_keep_alive_max_count(1).bind_to_any_port("127.0.0.1")),
          m_Thread([&] { server.listen_after_bind(); })
    {
        while (!server.is_running())
            std::this_thread::yield();
    }
    // Stopping ends the listening call, so that the jthread can join when it is destroyed next.
    ~Serving() { m_Server.stop(); }

    std::string Url(std::string_view path, std::string_view origin = "http://127.0.0.1") const
    {
        return fmt::format("{}:{}{}", origin, m_Port, path);
    }

private:
    httplib::Server& m_Server;
    int m_Port;
    std::jthread m_Thread;
};

// A loopback socket that answers nothing by itself.
struct SilentPeer {
    explicit SilentPeer(int type) : Socket(socket(AF_INET, type, 0))
    {
        // The port stays zero, which asks the system for a free one; getsockname reads it back.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(Socket, reinterpret_cast<sockaddr*>(&address), size), 0);
        // The system completes a connection in this queue without an accept, so a client connects
        // and then waits.
        listen(Socket, 1);
        getsockname(Socket, reinterpret_cast<sockaddr*>(&address), &size);
        Port = ntohs(address.sin_port);
    }

    std::string Url() const { return fmt::format("http://127.0.0.1:{}/", Port); }

    Engine::Descriptor Socket;
    int Port = 0;
};

} // namespace Testing
