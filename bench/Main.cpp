/*
 * Turns the command line into a scenario's name and settings, runs that scenario and prints its
 * report as JSON. The scenarios come from a registry that the Scenario objects of the other files
 * fill, so a new one needs no change here. Arguments are checked in full before anything runs, and
 * a bad one ends the program with the problem, the usage and the list of names. The peak memory is
 * added after the scenario returns, so that it covers the whole run.
 */
#include "Scenario.h"
#include "engine/entities/Jobs.h"

#include <fmt/format.h>
#include <sys/resource.h>

#include <charconv>
#include <span>
#include <stdexcept>
#include <string_view>

namespace Bench {
namespace {

constexpr int UsageError = 2;

struct Request {
    std::string ScenarioName;
    Options Settings;
};

template <class Number>
void ParseNumber(std::string_view text, Number& number)
{
    // The whole text must be used up: "12x" stops at the x and is refused, as are an empty text
    // and a number too large for its type. The minus sign needs its own test, because from_chars
    // accepts it for signed types.
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc() || end != text.end() || text.starts_with('-'))
        throw std::invalid_argument(fmt::format("\"{}\" is not a whole number.", text));
}

Request ParseArguments(std::span<char*> arguments)
{
    Request request;
    for (size_t index = 1; index < arguments.size(); ++index) {
        const std::string_view option = arguments[index];
        // Moves the shared index on to the value, so that the loop's own increment then skips it
        // and doesn't read it as an option.
        const auto value = [&]() -> std::string_view {
            if (++index == arguments.size())
                throw std::invalid_argument(fmt::format("{} needs a value.", option));
            return arguments[index];
        };
        if (option == "--scenario")
            request.ScenarioName = value();
        else if (option == "--units")
            ParseNumber(value(), request.Settings.Units);
        else if (option == "--threads")
            ParseNumber(value(), request.Settings.Threads);
        else if (option == "--frames")
            ParseNumber(value(), request.Settings.Frames);
        else if (option == "--seed")
            ParseNumber(value(), request.Settings.Seed);
        else if (option == "--profile")
            request.Settings.Profile = true;
        else if (option == "--no-overlays")
            request.Settings.WithoutOverlays = true;
        else
            throw std::invalid_argument(fmt::format("{} is not an option.", option));
    }
    // This also refuses a command line without --scenario, whose name is still empty.
    if (!Scenario::All().contains(request.ScenarioName))
        throw std::invalid_argument("Name one of the scenarios.");
    return request;
}

void PrintUsage(std::string_view problem)
{
    // Problems go to the error stream, so that whoever reads the report from standard output
    // doesn't get them mixed in.
    fmt::print(stderr, "{}\n", problem);
    fmt::print(stderr, "gloamrun-bench --scenario NAME [--units N] [--threads N] [--frames N] [--seed N] [--profile] "
                       "[--no-overlays]\n");
    for (const auto& [name, run] : Scenario::All())
        fmt::print(stderr, "  {}\n", name);
}

double PeakMemoryMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this peak in kilobytes: 204800 becomes 200.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

void Run(const Request& request)
{
    // The threads are set before the scenario starts any work; zero keeps the default. The report
    // then names the count in force, not the one asked for.
    if (request.Settings.Threads > 0)
        Engine::Jobs::SetThreadCount(request.Settings.Threads);

    Report report;
    report.Add("scenario", request.ScenarioName);
    report.Add("threads", Engine::Jobs::ThreadCount());
    Scenario::All().at(request.ScenarioName)(request.Settings, report);
    report.Add("peak_rss_mb", PeakMemoryMegabytes());
    fmt::print("{}\n", report.ToJson());
}

} // namespace
} // namespace Bench

int main(int argumentCount, char** arguments)
{
    Bench::Request request;
    try {
        request = Bench::ParseArguments({arguments, static_cast<size_t>(argumentCount)});
    } catch (const std::invalid_argument& error) {
        Bench::PrintUsage(error.what());
        return Bench::UsageError;
    }
    // Run is outside the try block, so an error thrown by a scenario is not mistaken for a wrong
    // argument and doesn't print the usage.
    Bench::Run(request);
}
