/*
 * Types a spoken line into the dialog registered for a side, and reports when the player has read
 * it. `Say` keeps the callback in `m_Done`; a tap completes the typing, and the next one calls it.
 * `OnLateUpdate` fades the dialog out once `m_Done` is empty, so a callback that says another line
 * at once keeps it on screen.
 */
#include "engine/flowchart/SayDialog.h"

#include "engine/audio/AudioSource.h"
#include "engine/motion/Typewriter.h"
#include "engine/motion/WidgetTweens.h"
#include "engine/scene/Binding.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetGroup.h"

namespace Engine {
namespace {

constexpr float FadeSeconds = 0.15f;

std::unordered_map<SaySide, Handle<SayDialog>> s_Dialogs;

} // namespace

REGISTER_TYPES(SayDialog);

void SayDialog::Register(SaySide side, SayDialog& dialog)
{
    s_Dialogs[side] = dialog;
}

SayDialog& SayDialog::For(SaySide side)
{
    if (!s_Dialogs[side])
        throw std::runtime_error(fmt::format("No say dialog is registered for the side {}", EnumName(side)));
    return *s_Dialogs[side];
}

void SayDialog::Say(const SpokenLine& line, Callback<> done)
{
    // Two stories may overlap. The one that is talked over must still reach its end, which unlocks the game.
    if (m_Done)
        CallAfterFrames(1, m_Done);
    m_Done = std::move(done);

    // A dialog that is already up and not leaving takes the new line without fading in again.
    if (!Object().IsActiveSelf() || m_Leaving.IsActive()) {
        Object().SetActive(true);
        Tweens::FadeIn(Object(), FadeSeconds);
    }
    if (Name)
        Name->SetText(line.Name);
    if (Portrait)
        Portrait->SetSprite(line.Portrait);

    // At 45 characters per second, a line of 90 takes 2 seconds.
    const float seconds = static_cast<float>(Typewriter::Length(line.Text)) / CharactersPerSecond;
    Text->SetText({});
    // The old line's typing has to end first, or both would write into the same label.
    m_Typing.Kill();
    m_Typing = Tweens::Type(Text, line.Text, seconds).OnEnd(this, [this] { SetTyping(false); });
    SetTyping(true);
}

void SayDialog::OnCreated()
{
    Tap->OnClick.Add(this, &SayDialog::OnTap);
}

void SayDialog::OnTap()
{
    if (IsTyping())
        m_Typing.Complete();
    else
        std::exchange(m_Done, {})();
}

// Nobody waits for the line once it is read, or when its flowchart has been stopped or destroyed.
void SayDialog::OnLateUpdate()
{
    if (m_Done || m_Leaving.IsActive())
        return;
    auto& group = Object().GetOrAdd<WidgetGroup>();
    // Tweens still at work on the group are ended, so that none pulls against the fade-out.
    Tweens::KillAll(group);
    m_Leaving = Tweens::Fade(group, 0, FadeSeconds).OnEnd(this, [this] { Object().SetActive(false); });
}

void SayDialog::SetTyping(bool isTyping)
{
    ContinueHint->SetActive(!isTyping);
    if (Voice)
        isTyping ? Voice->Play() : Voice->Stop();
}

} // namespace Engine
