/*
 * Types out a news item in two steps under a looping typing sound. OnOpen needs the news given to
 * Init; it types the first line and asks for the sound. The end of that line runs TypeContent,
 * whose own end shows the Confirm button and stops the sound. m_Typing holds the current line, and
 * both the tap and the arriving sound go by it.
 */
#include "ui/dialogs/NewsDialog.h"

#include "framework/audio/AudioComponent.h"
#include "framework/audio/SoundAgentHelper.h"
#include "story/NewsConfig.h"
#include "ui/core/Screens.h"

namespace Gloamrun {

REGISTER_TYPES(NewsDialog);

namespace {

constexpr float TypeSeconds = 0.6f;
constexpr float ContentSeconds = 3;
constexpr float SoundFadeSeconds = 0.1f;

} // namespace

void NewsDialog::OnOpen()
{
    const std::string& confirmKey = m_NewsConfig->ConfirmLabel;
    Confirm->Object().Require<Label>().SetKey(confirmKey.empty() ? "[NewsDialog.38cf16f2204ffab8a6e0187070558721]"
                                                                 : confirmKey);
    BindClose(Confirm);
    Title->SetKey(m_NewsConfig->Title);
    Content->SetText("");

    // The typing does not wait for its sound, which may never come.
    m_Typing = Tweens::Type(Type, Localize(m_NewsConfig->Type), TypeSeconds).OnEnd(this, &NewsDialog::TypeContent);
    Game::Audio->PlayUISound(AudioEnum::UISound_InputText, 0, {this, [this](SoundAgentHelper* sound) {
                                                                   // A sound that arrives after the typing has ended is
                                                                   // neither kept nor looped: StopTypingSound has
                                                                   // already run by then, so the loop would go on.
                                                                   m_TypingSound =
                                                                       m_Typing.IsActive() ? sound : nullptr;
                                                                   if (m_TypingSound)
                                                                       m_TypingSound->SetLoop(true);
                                                               }});

    // Completing the first line starts the second.
    Object().Require<Button>().OnClick.Add(this, [this] {
        // TypeContent replaces m_Typing during the first call, so the second call finishes the
        // content and one tap shows it all.
        m_Typing.Complete();
        m_Typing.Complete();
    });
}

void NewsDialog::TypeContent()
{
    if (m_TypingSound)
        m_TypingSound->Play(SoundFadeSeconds);
    m_Typing = Tweens::Type(Content, Localize(m_NewsConfig->Content), ContentSeconds).OnEnd(this, [this] {
        SetShown(Confirm, true);
        StopTypingSound();
    });
}

void NewsDialog::StopTypingSound()
{
    // The member is emptied first, so the call from OnDestroyed does nothing after the typing has
    // stopped the sound itself.
    if (const Handle<SoundAgentHelper> sound = std::exchange(m_TypingSound, nullptr)) {
        sound->SetLoop(false);
        sound->Stop(SoundFadeSeconds);
    }
}

} // namespace Gloamrun
