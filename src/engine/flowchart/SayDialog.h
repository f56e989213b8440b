#pragma once

#include "engine/assets/Asset.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

namespace Engine {

class AudioSource;
class Button;
class Image;
class Label;
struct Sprite;

// Where on the screen a line is said.
NAMED_ENUM(SaySide, Right, Left, Narrator);

struct SpokenLine {
    std::string Text;
    std::string Name;
    Asset<Sprite> Portrait;
};

// Shows the lines of a flowchart. A line is typed out; a tap completes it, and the next one goes on.
class SayDialog : public Component {
public:
    Handle<Label> Text;
    Handle<Button> Tap;
    Handle<SceneObject> ContinueHint;
    OptionalHandle<Label> Name;
    OptionalHandle<Image> Portrait;
    OptionalHandle<AudioSource> Voice; // Plays while the line is typed.
    float CharactersPerSecond = 45;
    FIELDS(Text, Tap, ContinueHint, Name, Portrait, Voice, CharactersPerSecond)

    // The game supplies the dialog of each side, switched off. Asking for a missing one throws.
    static void Register(SaySide side, SayDialog& dialog);
    static SayDialog& For(SaySide side);

    // The dialog goes away unless `done` gives it another line. A line that is still unread counts as read.
    void Say(const SpokenLine& line, Callback<> done);

    bool IsTyping() const { return m_Typing.IsActive(); }

protected:
    void OnCreated() override;
    void OnLateUpdate() override;

private:
    void OnTap();
    void SetTyping(bool isTyping);

    Callback<> m_Done;
    Tween m_Typing;
    Tween m_Leaving;
};

} // namespace Engine
