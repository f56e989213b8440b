#pragma once

#include "engine/core/Routine.h"
#include "ui/core/WidgetTypes.h"

namespace Gloamrun {

// The phone's screen during a story call. Switching it on starts the call: the line goes bad, the conversation runs,
// and the panel clears and hides itself.
class PhoneCallPanel : public Component {
public:
    Handle<Image> CallBackground;
    Handle<Label> TimeText;
    FIELDS(CallBackground, TimeText)

    // Set both before showing the panel. The conversation must destroy itself at its end.
    Asset<Template> Flowchart;
    Callback<> OnFlowchartComplete;

    float SinceTime = 0;

private:
    void OnEnabled() override;
    void OnUpdate() override;
    void OnDisabled() override;

    void RefreshTimeText();
    Routine PhoneCallCo();
    void Glitch(float intensity, float seconds);

    RoutineId m_Call;
};

} // namespace Gloamrun
