/*
 * Splits the words of a condition once into a negation, a value with its arguments, a comparison
 * with its literal and a time limit, then reads the value afresh at each check. Check turns the
 * reading into text and gives back nothing when the condition holds, or else the reason why it
 * does not.
 */
#include "Condition.h"

#include "Vocabulary.h"

namespace Playtest {

namespace {

std::string TextOf(const Reading& reading)
{
    return std::visit([](const auto& value) { return fmt::format("{}", value); }, reading);
}

bool Compare(const std::string& actual, std::string_view comparison, const std::string& literal)
{
    if (comparison == "contains")
        return actual.find(literal) != std::string::npos;

    const std::optional<double> left = ParseNumber(actual);
    const std::optional<double> right = ParseNumber(literal);
    // Unless both sides are numbers, only = and != can hold: even <= is false for two equal texts.
    if (!left || !right)
        return comparison == (actual == literal ? "=" : "!=");

    // Most of the game's numbers are floats, which a literal such as 0.1 only comes close to.
    constexpr double Tolerance = 1e-7;
    // The margin scales with the literal, so a literal of 0 is met by exactly 0 alone.
    if (std::abs(*left - *right) <= Tolerance * std::abs(*right))
        return comparison == "=" || comparison == "<=" || comparison == ">=";
    return comparison == "!=" || comparison.starts_with(*left < *right ? '<' : '>');
}

} // namespace

Condition::Condition(Words& words) : m_IsNegated(words.TakeIf("not"))
{
    Value::Named(words.Peek());
    m_Value = words.TakeUntilAny({"=", "!=", "<", "<=", ">", ">=", "contains", "within"});
    if (!words.IsEmpty() && words.Peek() != "within") {
        m_Comparison = words.Take();
        m_Literal = words.Take();
    }
    if (words.TakeIf("within"))
        m_LimitSeconds = words.TakeNumber();
    words.RequireEnd();
}

Obstacle Condition::Check() const
{
    // Reading uses words up, so a copy is taken and the next check finds them all again.
    Words words = m_Value;
    std::string actual;
    try {
        actual = TextOf(Value::Named(words.Take()).Read(words));
    } catch (const std::exception& error) {
        // A value that cannot be read is an obstacle even under `not`, as this returns before the
        // negation counts.
        return error.what();
    }
    words.RequireEnd();
    if (Compare(actual, m_Comparison, m_Literal) != m_IsNegated)
        return std::nullopt;
    return fmt::format("the value is \"{}\"", actual);
}

} // namespace Playtest
