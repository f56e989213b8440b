#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Bench {

struct Options {
    // Zero leaves the number to the scenario.
    int Units = 0;
    int Threads = 0;
    int Frames = 900;
    uint32_t Seed = 1;
    bool Profile = false;
    // Leaves out the bubbles and the health bars, which only show the battle and so must not change it.
    bool WithoutOverlays = false;
};

// The figures of a run, which are printed as one line of JSON.
class Report {
public:
    void Add(const std::string& name, double value);
    void Add(const std::string& name, const std::string& text);
    std::string ToJson() const;

private:
    std::vector<std::string> m_Members;
};

// How long something took, each time that it ran.
class Timings {
public:
    template <class Function>
    void Measure(const Function& function)
    {
        const std::clock_t processorStart = std::clock();
        const auto start = std::chrono::steady_clock::now();
        function();
        const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
        m_Milliseconds.push_back(taken.count());
        m_ProcessorMilliseconds.push_back(1000.0 * (std::clock() - processorStart) / CLOCKS_PER_SEC);
    }

    // In milliseconds.
    double Percentile(int percent) const;
    double Median() const { return Percentile(50); }
    // Of all threads together. Other programs on the machine disturb it less.
    double MedianProcessorTime() const;

private:
    std::vector<double> m_Milliseconds;
    std::vector<double> m_ProcessorMilliseconds;
};

// A scenario's file defines one of these, which puts it on the list.
struct Scenario {
    using Function = void (*)(const Options&, Report&);

    Scenario(const std::string& name, Function run) { All()[name] = run; }

    static std::map<std::string, Function>& All();
};

} // namespace Bench
