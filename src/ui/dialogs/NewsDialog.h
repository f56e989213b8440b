#pragma once

#include "engine/motion/Tween.h"
#include "ui/core/Dialog.h"

namespace QuorvexFramework {
class SoundAgentHelper;
}

namespace Gloamrun {

struct NewsConfig;

// The television news, typed out. A tap finishes the typing, and then a button closes it.
class NewsDialog : public Dialog {
public:
    Handle<Label> Title;
    Handle<Label> Type;
    Handle<Label> Content;
    Handle<Button> Confirm;
    FIELDS(Title, Type, Content, Confirm)

    void Init(const NewsConfig* news) { m_NewsConfig = news; }

private:
    void OnOpen() override;
    void OnDestroyed() override { StopTypingSound(); }
    void TypeContent();
    void StopTypingSound();

    const NewsConfig* m_NewsConfig = nullptr;
    Tween m_Typing;
    Handle<SoundAgentHelper> m_TypingSound;
};

} // namespace Gloamrun
