#include "engine/flowchart/StoryText.h"
#include "engine/sequencer/Sequencer.h"
#include "ui/core/Screens.h"

namespace Gloamrun {
namespace {

// A cut-scene's clip that fades a line in at its start and out at its end.
class SwitchSubTitle : public SequenceClip {
public:
    // A text key; may be empty.
    std::string Value;
    SceneReference SubTitleText;
    float FadeInTime = 0.5f;
    float FadeOutTime = 0.5f;
    FIELDS_AFTER(SequenceClip, Value, SubTitleText, FadeInTime, FadeOutTime)

private:
    void OnSequenceStart() override
    {
        m_Label = Resolve(SubTitleText).Require<Label>();
        m_Text = Value.empty() ? "" : Localize(Value);
    }

    void OnStart() override
    {
        m_IsDue = true;
        ShowWhenFree();
    }

    void OnFrame(float /*seconds*/) override { ShowWhenFree(); }

    void OnStop() override
    {
        m_IsDue = false;
        m_IsShown = false;
        FadeTo(0, FadeOutTime);
    }

    // A text that could not be found has been reported when the cut-scene started. While words are held, the line
    // waits, and it is not shown at all if its clip ends first.
    void ShowWhenFree()
    {
        if (!m_Label || !m_IsDue || m_IsShown || StoryText::AreWordsHeld())
            return;
        m_IsShown = true;
        m_Label->SetText(m_Text);
        FadeTo(1, FadeInTime);
    }

    void FadeTo(float alpha, float seconds) const
    {
        if (!m_Label)
            return;
        Tweens::KillAll(m_Label);
        Tweens::Fade(*m_Label, alpha, seconds);
    }

    Handle<Label> m_Label;
    std::string m_Text;
    bool m_IsDue = false;
    bool m_IsShown = false;
};

} // namespace

REGISTER_TYPES(SwitchSubTitle);

} // namespace Gloamrun
