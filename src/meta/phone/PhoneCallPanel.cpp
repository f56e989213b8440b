/*
 * Plays a call as one routine, started when the panel is enabled and stopped when it is disabled.
 * The tweens run beside the routine, which waits just for fixed times and for the end of the
 * conversation. The material is torn along the noise texture of the GlitchDigitalStripe on the
 * same object, so that component has to be there.
 */
#include "meta/phone/PhoneCallPanel.h"

#include "engine/core/Time.h"
#include "meta/phone/GlitchDigitalStripe.h"
#include "ui/core/Screens.h"

namespace Gloamrun {

REGISTER_TYPES(PhoneCallPanel);

namespace {

constexpr const char* IntensityName = "_Intensity";
constexpr float FaintGlitch = 0.05f;
constexpr float HeavyGlitch = 0.7f;
constexpr Color ConversationTint = Color::FromBytes(49, 42, 84);

constexpr float FadeInSeconds = 0.8f;
constexpr float ClearLineSeconds = 2;
constexpr float FaintGlitchSeconds = 2;
constexpr float ChangeSeconds = 1;
constexpr float PauseBeforeTalk = 0.4f;

} // namespace

void PhoneCallPanel::OnEnabled()
{
    SinceTime = 0;
    RefreshTimeText();
    // The panel may be used for several calls, so each one starts again from a transparent picture
    // without glitches.
    CallBackground->SetColor(Color::White().WithAlpha(0));
    Material& material = *CallBackground->GetMaterial();
    material.SetTexture("_NoiseTex", Object().Require<GlitchDigitalStripe>().NoiseTexture);
    material.SetFloat(IntensityName, 0);
    m_Call = StartRoutine(this, PhoneCallCo());
}

void PhoneCallPanel::OnUpdate()
{
    SinceTime += Time::Delta();
    RefreshTimeText();
}

void PhoneCallPanel::OnDisabled()
{
    m_Call.Stop();
}

void PhoneCallPanel::RefreshTimeText()
{
    // Fractions are cut off, so 75.9 seconds read 01:15. Minutes do not roll over into hours: 3600
    // seconds read 60:00.
    const int seconds = static_cast<int>(SinceTime);
    TimeText->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
}

void PhoneCallPanel::Glitch(float intensity, float seconds)
{
    Tweens::MaterialValue(CallBackground, IntensityName, intensity, seconds);
}

Routine PhoneCallPanel::PhoneCallCo()
{
    Tweens::Value(this, 0, 1.0f, FadeInSeconds, [this](float alpha) {
        CallBackground->SetAlpha(alpha);
        TimeText->SetAlpha(alpha);
    });
    co_await Seconds(ClearLineSeconds);

    PlayUISound(AudioEnum::UISound_GSMNoise);
    Glitch(FaintGlitch, FaintGlitchSeconds);
    // Half the length of the faint glitch, so the heavy one sets in while the faint one is still
    // rising.
    co_await Seconds(ChangeSeconds);

    Glitch(HeavyGlitch, ChangeSeconds);
    Tweens::Fade(TimeText, 0, ChangeSeconds);
    // Shorter than the changes just started: the conversation opens 0.4 seconds into them.
    co_await Seconds(PauseBeforeTalk);

    Tweens::Tint(CallBackground, ConversationTint, ChangeSeconds);
    // The handle turns empty once the conversation is destroyed, and that ends the wait. Without a
    // Flowchart it is empty from the start, and the call goes straight on to its end.
    const Handle<SceneObject> conversation = Flowchart ? &Flowchart->Instantiate() : nullptr;
    co_await Until([conversation] { return !conversation; });

    Glitch(0, ChangeSeconds);
    Tweens::Fade(TimeText, 1, ChangeSeconds);
    // The panel is hidden before the callback runs, so a callback that shows it again for another
    // call is not undone.
    Tweens::Tint(CallBackground, Color::White(), ChangeSeconds).OnEnd(this, [this] {
        Object().SetActive(false);
        OnFlowchartComplete();
    });
}

} // namespace Gloamrun
