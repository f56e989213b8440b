#include "Scenario.h"

#include <fmt/format.h>

#include <algorithm>

namespace Bench {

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
    if (m_Milliseconds.empty())
        return 0;
    std::vector<double> sorted = m_Milliseconds;
    std::sort(sorted.begin(), sorted.end());
    return sorted[std::min(sorted.size() - 1, sorted.size() * percent / 100)];
}

std::map<std::string, Scenario::Function>& Scenario::All()
{
    static std::map<std::string, Function> scenarios;
    return scenarios;
}

} // namespace Bench
