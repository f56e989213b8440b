#pragma once

#include "engine/core/Callback.h"
#include "engine/core/OrderedMap.h"
#include "engine/flowchart/FlowVariable.h"
#include "engine/scene/SceneNeed.h"

#include <optional>

namespace Engine {

class Flowchart;

// One step of a flowchart. It does its work in `OnEnter` and calls `Continue`, at once or later; one that throws is
// logged and skipped. It lives as long as its flowchart, so `this` can own routines, tweens and callbacks.
// To be used in data, a command lists its `FIELDS` and is named in `REGISTER_TYPES`.
class FlowCommand : public Record, public Tracked {
public:
    static constexpr std::string_view TypeSuffix = "Command";

    // What can be told about a command without running it.
    struct Outline {
        std::vector<std::string> Blocks;   // That it may go to.
        std::vector<std::string> TextKeys; // That it looks up.
        bool MayContinue = true;
        std::vector<SceneNeed> Objects;  // That it looks for in the scene.
        std::vector<std::string> Faults; // What is wrong with it as written.
        // The game's clock, by which its world runs, is not the engine's: a story may stop it and still go on.
        bool WaitsForPlayer = false;        // Until the player has read a line, answered or tapped.
        bool WaitsForGameClock = false;     // For what only the game's clock moves on.
        std::optional<float> SetsGameClock; // The scale that it gives the game's clock, 0 stopping it.
    };
    virtual Outline Describe() const { return {}; }

protected:
    virtual void OnEnter() { Continue(); }
    // The flowchart moves on, or is stopped while it waits for this command.
    virtual void OnExit() {}

    // These do nothing unless the flowchart is waiting for this command.
    void Continue();
    void GoTo(const std::string& block);
    void ContinueAfter(float seconds);
    Callback<> Continuation();

    Flowchart& Chart() const { return *m_Chart; }

    template <class T>
    T Get(const FlowValue<T>& value) const;
    // Throws when there is no such object.
    SceneObject& GetObject(const FlowValue<SceneReference>& value) const;

private:
    friend Flowchart;
    Flowchart* m_Chart = nullptr;
};

// A story scene as named blocks of commands. It starts its first block in the first frame after its object is made or
// activated, which leaves time to set its variables. A command that shows words waits while they are held
// (`StoryText::HoldWordsWhile`). See docs/story-formats.md.
class Flowchart : public Component {
public:
    using Block = std::vector<Shorthand<FlowCommand>>;

    OrderedMap<std::string, Block> Blocks;
    OrderedMap<std::string, VariableDeclaration> Variables;
    FIELDS(Blocks, Variables)
    void OnLoaded();

    // Leaves the running command, if any, and goes on at the top of the block.
    void Run(const std::string& block);
    void Stop();
    bool IsExecuting() const { return m_Current != nullptr; }

    // These throw when there is no variable of that name and type.
    FlowVariable& GetVariable(const std::string& name) const;
    template <class T>
    T& Variable(const std::string& name) const
    {
        auto* typed = dynamic_cast<TypedVariable<T>*>(&GetVariable(name));
        if (!typed)
            ThrowWrongType(name);
        return typed->Value;
    }

    // The line of a key in the player's language, as rich text with its tags and variables worked in.
    std::string Line(const std::string& key) const;

    // For the content check: the blocks whose end can be reached, where the flowchart would stop and linger.
    std::vector<std::string> OpenEndedBlocks() const;
    std::vector<std::string> TextKeys() const;
    // What each command looks for in the scene, and what is wrong with each, by its place "Blocks.Name[i]".
    std::vector<PlacedNeed> SceneNeeds() const;
    std::vector<std::pair<std::string, std::string>> Faults() const;

protected:
    void OnEnabled() override { m_IsDueToStart = true; }
    void OnDisabled() override { Stop(); }
    void OnUpdate() override;

private:
    friend FlowCommand;

    [[noreturn]] void ThrowWrongType(const std::string& name) const;
    void Advance();
    // A line, a question or a note, which waits while the game holds a story's words.
    static bool ShowsWords(const FlowCommand& command);
    void Enter(FlowCommand& command);
    void ExitCurrent();

    const Block* m_Block = nullptr;
    size_t m_Next = 0;
    FlowCommand* m_Current = nullptr;
    bool m_IsDueToStart = false;
    bool m_IsAdvancing = false;
    bool m_IsHoldingWords = false;
};

template <class T>
T FlowCommand::Get(const FlowValue<T>& value) const
{
    return value.Variable.empty() ? value.Literal : Chart().Variable<T>(value.Variable);
}

} // namespace Engine
