// The stock commands that talk to the player. They are only ever made from data.

#include "engine/flowchart/Flowchart.h"
#include "engine/flowchart/MenuDialog.h"
#include "engine/flowchart/SayDialog.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Binding.h"

namespace Engine {
namespace {

// Someone who has lines. As an asset it is a JSON file with these fields.
struct Speaker {
    std::string Name; // A text key.
    Asset<Sprite> Portrait;
    SaySide Side = SaySide::Left;
    FIELDS(Name, Portrait, Side)
};

// Its dialog watches the callback that it was given, and goes away when the command's lifetime is renewed.
class DialogueCommand : public FlowCommand {
    void OnExit() override { RenewLifetime(); }
};

class SayCommand : public DialogueCommand {
public:
    std::string Text;
    Asset<Speaker> By;           // Without one, the narrator speaks.
    std::optional<SaySide> Side; // These two stand in for the speaker's own.
    Asset<Sprite> Portrait;
    FIELDS(Text, By, Side, Portrait)

    Outline Describe() const override
    {
        return {.TextKeys = By ? std::vector{Text, By->Name} : std::vector{Text}, .WaitsForPlayer = true};
    }

private:
    void OnEnter() override
    {
        SpokenLine line{.Text = Chart().Line(Text), .Portrait = Portrait || !By ? Portrait : By->Portrait};
        if (By)
            line.Name = Chart().Line(By->Name);
        SayDialog::For(Side.value_or(By ? By->Side : SaySide::Narrator)).Say(line, Continuation());
    }
};

class MenuCommand : public DialogueCommand {
public:
    OrderedMap<std::string, std::string> Options; // The text key of each answer, and the block that it goes to.
    std::string Prompt;
    FIELDS(Options, Prompt)

    void OnLoaded() const
    {
        if (Options.empty())
            throw DataError("a menu needs an answer");
    }

    Outline Describe() const override
    {
        Outline outline{.MayContinue = false, .WaitsForPlayer = true};
        for (const auto& [key, block] : Options) {
            outline.TextKeys.push_back(key);
            outline.Blocks.push_back(block);
        }
        if (!Prompt.empty())
            outline.TextKeys.push_back(Prompt);
        return outline;
    }

private:
    void OnEnter() override
    {
        std::vector<std::string> answers;
        for (const auto& [key, block] : Options)
            answers.push_back(Chart().Line(key));
        const std::string prompt = Prompt.empty() ? "" : Chart().Line(Prompt);
        MenuDialog::Create().Ask(prompt, answers, {this, [this](size_t index) { GoTo(Describe().Blocks[index]); }});
    }
};

} // namespace

REGISTER_TYPES(SayCommand, MenuCommand);

} // namespace Engine
