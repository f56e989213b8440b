#pragma once

#include "Words.h"

#include <variant>

namespace Playtest {

class Session;

// Something that a script can do. Defining one at namespace scope, in any file of the driver, adds it to the language:
//     const Step Buy("buy", [](Session& session, Words& words) { ... });
class Step {
public:
    using Function = void (*)(Session&, Words&);

    enum class Kind {
        Play,        // Starts the game if it does not run yet.
        BeforeStart, // Does not.
        SetUp,       // Does not, and runs again after a restart.
    };

    Step(const std::string& name, Function function, Kind kind = Kind::Play);

    static const Step& Named(const std::string& name);

    // Runs the step that the first word names, which must use up the others.
    static void Run(Session& session, Words words);

    bool IsSetUp() const { return m_Kind == Kind::SetUp; }

private:
    Function m_Function;
    Kind m_Kind;
};

// Something that a script can wait for or expect. It takes what words it needs:
//     const Value Currency("currency", [](Words& words) -> Reading { return AmountOf(words.Take()); });
// One that throws, because what it reads is not there yet, makes its condition false.
using Reading = std::variant<double, std::string>;

class Value {
public:
    using Function = Reading (*)(Words&);

    Value(const std::string& name, Function function);

    static const Value& Named(const std::string& name);

    Reading Read(Words& words) const { return m_Function(words); }

private:
    Function m_Function;
};

inline Reading Truth(bool value)
{
    return value ? "true" : "false";
}

} // namespace Playtest
