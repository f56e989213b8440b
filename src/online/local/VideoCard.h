#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "online/TandrelSdk.h"

namespace Gloamrun {

// Shown in the place of a rewarded video. It counts down in real time and then closes by itself with the reward;
// closing it earlier earns nothing.
class VideoCard : public Component {
public:
    static constexpr float Duration = 5;

    Handle<Image> Progress;
    Handle<Label> Countdown;
    Handle<Button> Close;
    FIELDS(Progress, Countdown, Close)

    static void Play(Tandrel::AdListener listener);

private:
    void OnCreated() override;
    void OnUpdate() override;
    void ShowProgress() const;
    void End(bool wasWatched);

    Tandrel::AdListener m_Listener;
    float m_Elapsed = 0;
};

} // namespace Gloamrun
