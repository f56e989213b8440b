/*
 * Runs a story's blocks one command at a time. `Run` picks a block, and `Advance` enters its
 * commands until one stays current; that one later calls `Continue`, which exits it and advances
 * again. `m_Block` and `m_Next` hold the place, with `m_Next` already past the running command.
 * `OnLoaded` has to come first, since it gives each command the chart that the other calls go
 * through. The reporting functions at the end read only what `Describe` tells and run nothing.
 */
#include "engine/flowchart/Flowchart.h"

#include "engine/flowchart/StoryText.h"
#include "engine/scene/Binding.h"

namespace Engine {
namespace {

constexpr int MostCommandsWithoutWaiting = 10'000;

} // namespace

REGISTER_TYPES(Flowchart);

void FlowCommand::Continue()
{
    // A timer or tween of a command that has already been left may still call this, and must not
    // move the chart.
    if (m_Chart->m_Current != this)
        return;
    // `Advance` enters nothing while `m_Current` is set, so the exit comes first.
    m_Chart->ExitCurrent();
    m_Chart->Advance();
}

void FlowCommand::GoTo(const std::string& block)
{
    if (m_Chart->m_Current == this)
        m_Chart->Run(block);
}

void FlowCommand::ContinueAfter(float seconds)
{
    CallAfter(seconds, Continuation());
}

Callback<> FlowCommand::Continuation()
{
    return {this, &FlowCommand::Continue};
}

SceneObject& FlowCommand::GetObject(const FlowValue<SceneReference>& value) const
{
    return Get(value).Require(Chart().Object());
}

void Flowchart::OnLoaded()
{
    for (auto& [name, block] : Blocks) {
        // All later code dereferences the commands unchecked, so no null may stay.
        std::erase_if(block, std::logical_not()); // Those that failed to load have been reported.
        for (const auto& command : block)
            command->m_Chart = this;
    }
    // A separate pass, so that every command has its chart before any `Describe` runs.
    for (const auto& [name, block] : Blocks) {
        for (const auto& command : block) {
            for (const std::string& target : command->Describe().Blocks) {
                if (!Blocks.Contains(target))
                    throw DataError(fmt::format("block \"{}\" goes to \"{}\", which does not exist", name, target));
            }
        }
    }
}

void Flowchart::OnUpdate()
{
    // The first block is the first in the order of `Blocks`. Held words are asked about again in
    // each update, until `Advance` gets past the command.
    if (m_IsDueToStart && !Blocks.empty())
        Run(Blocks.begin()->first);
    else if (m_IsHoldingWords && !StoryText::AreWordsHeld())
        Advance();
}

void Flowchart::Run(const std::string& block)
{
    // `Stop` clears `m_Block`, so it has to come before the new block is set. With an unknown name
    // the block stays null and `Advance` enters nothing.
    Stop();
    m_Block = Blocks.Find(block);
    m_Next = 0;
    if (!m_Block)
        Journal::Error("{}: the flowchart has no block \"{}\"", Object().Path(), block);
    Advance();
}

void Flowchart::Stop()
{
    m_IsDueToStart = false;
    m_IsHoldingWords = false;
    m_Block = nullptr;
    ExitCurrent();
}

// A loop rather than recursion, since most commands continue from inside their `OnEnter`.
void Flowchart::Advance()
{
    // A command that continues inside `OnEnter` lands here and returns at once; it has cleared
    // `m_Current`, so the outer loop takes the next command. Three such commands in a row thus run
    // in one loop, with `m_Next` going from 0 to 3.
    if (std::exchange(m_IsAdvancing, true))
        return;
    for (int count = 0; !m_Current && m_Block && m_Next < m_Block->size(); ++count) {
        // `count` belongs to one outer call, so only commands that follow each other without a
        // wait add up.
        if (count == MostCommandsWithoutWaiting) {
            Journal::Error("{}: the flowchart loops without ever waiting", Object().Path());
            break;
        }
        FlowCommand& next = *(*m_Block)[m_Next];
        m_IsHoldingWords = ShowsWords(next) && StoryText::AreWordsHeld();
        // Leaving before `m_Next` moves means that the same command is tried again later.
        if (m_IsHoldingWords)
            break;
        // This has to precede `Enter`: a command may call `GoTo`, which sets `m_Next` to 0, and a
        // later increment would skip the new block's first command.
        ++m_Next;
        Enter(next);
    }
    m_IsAdvancing = false;
}

bool Flowchart::ShowsWords(const FlowCommand& command)
{
    return !command.Describe().TextKeys.empty();
}

// The player's input is locked while a story plays, so a faulty command must not hold it up.
void Flowchart::Enter(FlowCommand& command)
{
    // Set before `OnEnter`, or a `Continue` from inside it would be ignored.
    m_Current = &command;
    try {
        command.OnEnter();
    } catch (const std::exception& error) {
        Journal::Write(Severity::Error, error.what());
        // Does nothing if the command had already moved the chart on before it threw.
        command.Continue();
    }
}

void Flowchart::ExitCurrent()
{
    // `m_Current` is cleared before `OnExit` runs, so a `Continue` or `GoTo` from there has no
    // effect.
    if (FlowCommand* command = std::exchange(m_Current, nullptr))
        Guarded([command] { command->OnExit(); });
}

FlowVariable& Flowchart::GetVariable(const std::string& name) const
{
    const VariableDeclaration* declaration = Variables.Find(name);
    // A declaration without a variable behind it counts as missing too.
    if (!declaration || !declaration->Variable)
        throw DataError(fmt::format("{}: the flowchart has no variable \"{}\"", Object().Path(), name));
    return *declaration->Variable;
}

void Flowchart::ThrowWrongType(const std::string& name) const
{
    throw DataError(fmt::format("{}: the variable \"{}\" is of another type", Object().Path(), name));
}

std::string Flowchart::Line(const std::string& key) const
{
    return StoryText::ToRichText(StoryText::Lookup(key),
                                 [this](const std::string& name) { return GetVariable(name).ToText(); });
}

std::vector<std::string> Flowchart::OpenEndedBlocks() const
{
    std::vector<std::string> names;
    for (const auto& [name, block] : Blocks) {
        // One command that cannot continue closes its block. An empty block counts as open-ended,
        // since `all_of` holds for no elements.
        if (std::ranges::all_of(block, [](const auto& command) { return command->Describe().MayContinue; }))
            names.push_back(name);
    }
    return names;
}

std::vector<std::string> Flowchart::TextKeys() const
{
    std::vector<std::string> keys;
    for (const auto& [name, block] : Blocks) {
        for (const auto& command : block)
            std::ranges::move(command->Describe().TextKeys, std::back_inserter(keys));
    }
    return keys;
}

std::vector<PlacedNeed> Flowchart::SceneNeeds() const
{
    std::vector<PlacedNeed> needs;
    for (const auto& [name, block] : Blocks) {
        for (size_t i = 0; i < block.size(); ++i) {
            // The loop keeps the temporary outline alive, so its needs can be moved from. The
            // third command of "Intro" gets the place "Blocks.Intro[2]".
            for (SceneNeed& need : block[i]->Describe().Objects)
                needs.push_back({fmt::format("Blocks.{}[{}]", name, i), std::move(need)});
        }
    }
    return needs;
}

std::vector<std::pair<std::string, std::string>> Flowchart::Faults() const
{
    std::vector<std::pair<std::string, std::string>> faults;
    for (const auto& [name, block] : Blocks) {
        for (size_t i = 0; i < block.size(); ++i) {
            for (std::string& fault : block[i]->Describe().Faults)
                faults.emplace_back(fmt::format("Blocks.{}[{}]", name, i), std::move(fault));
        }
    }
    return faults;
}

} // namespace Engine
