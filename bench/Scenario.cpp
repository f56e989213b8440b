/*
 * Keeps the list of scenarios, and turns a run's figures into JSON and its time samples into
 * percentiles.
 */
#include "Scenario.h"

#include <fmt/format.h>

#include <algorithm>

namespace Bench {
namespace {

double PercentileOf(std::vector<double> values, int percent)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    // Twenty samples at 95 percent give index 19, the largest; the min keeps 100 percent inside
    // the vector.
    return values[std::min(values.size() - 1, values.size() * percent / 100)];
}

} // namespace

void Report::Add(const std::string& name, double value)
{
    m_Members.push_back(fmt::format("\"{}\": {:.7g}", name, value));
}

void Report::Add(const std::string& name, const std::string& text)
{
    m_Members.push_back(fmt::format("\"{}\": \"{}\"", name, text));
}

std::string Report::ToJson() const
{
    return fmt::format("{{{}}}", fmt::join(m_Members, ", "));
}

double Timings::Percentile(int percent) const
{
    return PercentileOf(m_Milliseconds, percent);
}

double Timings::MedianProcessorTime() const
{
    return PercentileOf(m_ProcessorMilliseconds, 50);
}

std::map<std::string, Scenario::Function>& Scenario::All()
{
    // Created at the first call, so scenarios can register during static initialization whatever
    // its order.
    static std::map<std::string, Function> scenarios;
    return scenarios;
}

} // namespace Bench
