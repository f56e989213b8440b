#pragma once

#include "engine/core/Routine.h"
#include "engine/scene/Template.h"
#include "framework/core/QuorvexFrameworkComponent.h"

namespace QuorvexFramework {

// Shows short messages that rise and vanish, and the waiting indicator, on its own object's canvas.
class ToastComponent : public QuorvexFrameworkComponent {
public:
    Handle<SceneObject> Waiting;

    FIELDS(Waiting)

    // Does nothing while a toast with the same text is on screen.
    void MakeText(const std::string& text);

    // In real time. Of two waits that overlap, the first to end hides the indicator.
    void StartWaiting(float seconds);
    void StopWaiting();

protected:
    void OnCreated() override;

private:
    struct ToastData {
        std::string Value;
        Handle<SceneObject> Toast;
    };

    Routine ShowWaiting(float seconds);

    Asset<Template> m_TextPrefab;
    std::vector<ToastData> m_ToastDataList;
    RoutineId m_WaitingCoroutine;
};

} // namespace QuorvexFramework
