#pragma once

#include "Session.h"
#include "Words.h"

namespace Playtest {

// A value compared with a literal, as in `text Score = 3`. Without a comparison the value must be true, and
// a leading `not` turns the condition round.
class Condition {
public:
    // Takes all the words, of which the last may be `within SECONDS`.
    explicit Condition(Words& words);

    // Why it does not hold now.
    Obstacle Check() const;

    double LimitSeconds() const { return m_LimitSeconds; }

private:
    bool m_IsNegated;
    Words m_Value;
    std::string m_Comparison = "=";
    std::string m_Literal = "true";
    double m_LimitSeconds = Session::DefaultLimitSeconds;
};

} // namespace Playtest
