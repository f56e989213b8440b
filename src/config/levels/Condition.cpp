/*
 * Evaluates the comparisons and the arithmetic that level data describes. `Calculation` reads a
 * custom goal value of the running level, passes it through `Apply` and stores the result under
 * the same key.
 */
#include "config/levels/Condition.h"

#include "game/Game.h"
#include "levels/goals/GoalComponent.h"

#include <cmath>
#include <stdexcept>

namespace Gloamrun {

bool Condition::IsTrue(float value) const
{
    switch (Expression) {
    case Expression::Greater:
        return value > Value;
    case Expression::Equal:
        return value == Value;
    case Expression::Less:
        return value < Value;
    case Expression::NotEqual:
        // Not `!=`, which is true for a not-a-number: 3 against 5 passes, a not-a-number against 5
        // does not.
        return std::islessgreater(value, Value);
    case Expression::GreaterOrEqual:
        return value >= Value;
    case Expression::LessOrEqual:
        return value <= Value;
    }
    throw std::out_of_range("Expression");
}

float ControlGoalValue::Apply(float current) const
{
    switch (Operator) {
    case Operator::Equality:
        // Assignment drops the fraction, so 2.7 stores 2 and -2.7 stores -2. The other operators
        // keep it.
        return std::trunc(NewValue);
    case Operator::Addition:
        return current + NewValue;
    case Operator::Subtraction:
        return current - NewValue;
    case Operator::Multiply:
        return current * NewValue;
    case Operator::Division:
        return current / NewValue;
    }
    throw std::out_of_range("Operator");
}

void ControlGoalValue::Calculation() const
{
    // Computed first, so that a damaged operator stores nothing.
    auto& values = Game::Goal->CustomGoalValues;
    const float value = Apply(values.GetOr(Key));
    values[Key] = value;
}

} // namespace Gloamrun
