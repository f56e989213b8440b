/*
 * Gathers the errors of one reading, each with the place where it arose. Steps push and pop a path
 * while the reading descends, Fail turns the current path into text, and ThrowErrors reports
 * everything together at the end.
 */
#include "engine/data/Reader.h"

#include <fmt/format.h>

namespace Engine {
namespace {

constexpr size_t MostErrors = 200;

// A reader copies its mode when constructed, so a change reaches later readers and not those
// already at work.
ReadMode s_DefaultMode = ReadMode::Content;

} // namespace

Reader::Step::Step(Reader& reader, std::string_view name) : m_Reader(reader)
{
    reader.m_Place.emplace_back(name);
}

Reader::Step::Step(Reader& reader, size_t index) : m_Reader(reader)
{
    reader.m_Place.emplace_back(index);
}

Reader::Step::~Step()
{
    // Pops whatever is last, so steps must end in reverse order of their creation, as nested
    // locals do.
    m_Reader.m_Place.pop_back();
}

Reader::Reader(std::string source, ReadMode mode) : m_Source(std::move(source)), m_Mode(mode) {}

ReadMode Reader::DefaultMode()
{
    return s_DefaultMode;
}

void Reader::SetDefaultMode(ReadMode mode)
{
    s_DefaultMode = mode;
}

void Reader::Fail(std::string_view reason)
{
    if (HasGivenUp())
        return;
    std::string place;
    // Steps "Items", 2 and "Price" give "Items[2].Price".
    for (const auto& step : m_Place) {
        if (const size_t* index = std::get_if<size_t>(&step))
            place += fmt::format("[{}]", *index);
        else
            place += fmt::format("{}{}", place.empty() ? "" : ".", std::get<std::string_view>(step));
    }
    m_Errors.push_back(fmt::format("{}: {}{}{}", m_Source, place, place.empty() ? "" : ": ", reason));
}

bool Reader::Expect(bool condition, std::string_view what)
{
    if (!condition)
        Fail(fmt::format("expected {}", what));
    return condition;
}

bool Reader::HasGivenUp() const
{
    return m_Errors.size() >= MostErrors;
}

void Reader::ThrowErrors() const
{
    if (!m_Errors.empty())
        throw DataError(fmt::format("{}", fmt::join(m_Errors, "\n")));
}

} // namespace Engine
