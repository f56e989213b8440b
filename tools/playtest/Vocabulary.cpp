/*
 * Keeps one table per entry type, which the constructors fill and the lookups search by name.
 * Running a line takes its first word as the step's name, starts the session if the step's kind is
 * Play, and hands the remaining words to the step's function.
 */
#include "Vocabulary.h"

#include "Session.h"

#include <map>

namespace Playtest {

namespace {

template <class Entry>
std::map<std::string, const Entry*>& Table()
{
    // Created on first use, so entries defined at namespace scope can register whichever file is
    // initialized first.
    static std::map<std::string, const Entry*> table;
    return table;
}

template <class Entry>
void Register(const std::string& name, const Entry& entry)
{
    if (!Table<Entry>().emplace(name, &entry).second)
        Fail("\"{}\" is defined twice", name);
}

template <class Entry>
const Entry& LookUp(const std::string& name, std::string_view kind)
{
    if (Table<Entry>().contains(name))
        return *Table<Entry>().at(name);
    std::string known;
    for (const auto& [other, entry] : Table<Entry>())
        known += " " + other;
    Fail("\"{}\" is not a {}; there are:{}", name, kind, known);
}

} // namespace

Step::Step(const std::string& name, Function function, Kind kind) : m_Function(function), m_Kind(kind)
{
    Register(name, *this);
}

const Step& Step::Named(const std::string& name)
{
    return LookUp<Step>(name, "step");
}

void Step::Run(Session& session, Words words)
{
    const Step& step = Named(words.Take());
    if (step.m_Kind == Kind::Play)
        session.Start();
    step.m_Function(session, words);
    // Leftover words fail the line only after the step has acted.
    words.RequireEnd();
}

Value::Value(const std::string& name, Function function) : m_Function(function)
{
    Register(name, *this);
}

const Value& Value::Named(const std::string& name)
{
    return LookUp<Value>(name, "value");
}

} // namespace Playtest
