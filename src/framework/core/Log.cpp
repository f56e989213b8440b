#include "framework/core/Log.h"

#include "engine/entities/TypeName.h"

#if __has_include(<execinfo.h>)
#include <execinfo.h>
#define GLOAMRUN_HAS_BACKTRACE 1
#endif

#include <array>
#include <cstdlib>
#include <memory>

namespace QuorvexFramework::Log {
namespace {

constexpr std::string_view DebugColor = "463728";

#ifdef GLOAMRUN_HAS_BACKTRACE
// "module(symbol+0x1f) [0x...]" with the symbol readable; a frame without a symbol keeps its module and offset.
std::string ReadableFrame(std::string_view frame)
{
    const size_t open = frame.find('(');
    const size_t plus = frame.find('+', open);
    if (open == std::string_view::npos || plus == std::string_view::npos || plus == open + 1)
        return std::string(frame);
    const std::string symbol(frame.substr(open + 1, plus - open - 1));
    return fmt::format("{}({}{}", frame.substr(0, open), Demangled(symbol.c_str()), frame.substr(plus));
}
#endif

// The calls that led to the one that logs, one to a line, innermost first. A thrown object carries no stack of its
// own, so this is the stack of the code that caught it, which holds where the failed call was made.
[[gnu::noinline]] std::string StackOfCaller()
{
    std::string stack;
#ifdef GLOAMRUN_HAS_BACKTRACE
    constexpr int OwnFrames = 2; // this function and `Error`
    std::array<void*, 48> frames{};
    const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
    const std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(frames.data(), count), &std::free);
    for (int frame = OwnFrames; symbols && frame < count; ++frame)
        stack += fmt::format("\n  at {}", ReadableFrame(symbols.get()[frame]));
#endif
    return stack;
}

} // namespace

void Debug(const std::string& message)
{
    Info("<color=#{}>{}</color>", DebugColor, message);
}

void Info(const std::string& message)
{
    Journal::Write(Severity::Info, message);
}

void Warning(const std::string& message)
{
    Journal::Write(Severity::Warning, message);
}

void Error(const std::string& message)
{
    Journal::Write(Severity::Error, message);
}

[[gnu::noinline]] void Error(const std::exception& error)
{
    Error(fmt::format("{}: {}{}", ReadableName(typeid(error)), error.what(), StackOfCaller()));
}

} // namespace QuorvexFramework::Log
