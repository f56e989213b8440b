#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <string>

namespace Engine {

enum class Severity { Debug, Info, Warning, Error };

// The engine's log. Any thread may write; listeners run on the writing thread, one message at a time.
class Journal {
public:
    using Listener = std::function<void(Severity, const std::string&)>;

    // Hears every message for as long as it lives.
    class Subscription {
    public:
        explicit Subscription(Listener listener);
        ~Subscription();
        Subscription(const Subscription&) = delete;
        Subscription& operator=(const Subscription&) = delete;

    private:
        friend Journal;
        Listener m_Listener;
    };

    static void Write(Severity severity, const std::string& message);

    // While it is off, nothing is printed and no listener hears anything.
    static void SetEnabled(bool isEnabled);

    // Messages of at least this severity are printed to the standard error stream.
    static void SetPrintThreshold(Severity severity);

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(Severity::Info, fmt::format(format, std::forward<Args>(args)...));
    }

    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(Severity::Warning, fmt::format(format, std::forward<Args>(args)...));
    }

    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(Severity::Error, fmt::format(format, std::forward<Args>(args)...));
    }
};

// Runs game code on the engine's behalf: an exception ends that call and is logged, and the frame goes on.
template <class Function>
void Guarded(Function&& function)
{
    try {
        function();
    } catch (const std::exception& error) {
        Journal::Write(Severity::Error, error.what());
    }
}

} // namespace Engine
