/*
 * Shows rising text messages and a timed waiting indicator. `MakeText` needs the template that
 * `OnCreated` loads, and keeps a list of live toasts to suppress duplicates; the indicator is
 * driven by a routine.
 */
#include "framework/screens/ToastComponent.h"

#include "engine/motion/Tweens.h"
#include "engine/scene/Binding.h"
#include "engine/widgets/Label.h"

namespace QuorvexFramework {
namespace {

constexpr float RiseDistance = 300;
constexpr float RiseSeconds = 1;

} // namespace

REGISTER_TYPES(ToastComponent);

void ToastComponent::OnCreated()
{
    QuorvexFrameworkComponent::OnCreated();
    m_TextPrefab = Assets::Load<Template>("UIPrefab/Toast");
}

void ToastComponent::MakeText(const std::string& text)
{
    // Finished toasts must leave the list first, or their texts could never be shown again.
    std::erase_if(m_ToastDataList, [](const ToastData& data) { return !data.Toast || data.Toast->IsDoomed(); });
    if (std::ranges::count(m_ToastDataList, text, &ToastData::Value) > 0)
        return;
    SceneObject& toast = m_TextPrefab->Instantiate(&Object());
    toast.At("Label").Require<Label>().SetText(text);
    m_ToastDataList.push_back({text, toast});
    // The target is relative to the template's own offset: from y = 40 the toast rises to 340,
    // then destroys itself.
    Tweens::MoveLocalY(toast, toast.Offset().y + RiseDistance, RiseSeconds).OnEnd(&toast, &SceneObject::Destroy);
}

void ToastComponent::StartWaiting(float seconds)
{
    m_WaitingCoroutine = StartRoutine(this, ShowWaiting(seconds));
}

void ToastComponent::StopWaiting()
{
    // Stopped before hiding, so that this routine cannot wake later and hide the indicator during
    // a newer wait.
    m_WaitingCoroutine.Stop();
    Waiting->SetActive(false);
}

Routine ToastComponent::ShowWaiting(float seconds)
{
    Waiting->SetActive(true);
    co_await RealSeconds(seconds);
    Waiting->SetActive(false);
}

} // namespace QuorvexFramework
