/*
 * Keeps the column's slots by key and builds one when a key has none. A new slot takes an idle
 * container if there is one, and its hide callback removes the key and returns the container to
 * the idle list.
 */
#include "ui/hud/RightTip.h"

#include "engine/scene/Binding.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Rect.h"
#include "engine/widgets/WidgetGroup.h"

namespace Gloamrun {

REGISTER_TYPES(RightTip);

UISlotBase& RightTip::FindOrBuild(const Key& key, const Builder& onCreate)
{
    // An entry whose slot is already gone counts as missing and is overwritten below.
    if (const auto found = m_UiSlotDic.find(key); found != m_UiSlotDic.end() && found->second)
        return *found->second;

    SceneObject& container = TakeContainer();
    UISlotBase& slot = onCreate(container);
    // Applied after the builder, so that a size it gives the container is the one measured.
    ApplyHeightLimit(container);
    m_UiSlotDic[key] = slot;
    // The key is copied into the callback, which runs long after the caller's reference may have
    // ended.
    slot.OnHideCallBack.Add(this, [this, key, &slot] {
        m_UiSlotDic.erase(key);
        Recycle(slot);
    });
    return slot;
}

SceneObject& RightTip::TakeContainer()
{
    if (m_IdleSlots.empty())
        return Prefab->Instantiate(&Object());
    const auto highest =
        std::ranges::min_element(m_IdleSlots, {}, [](const auto& container) { return container->SiblingIndex(); });
    SceneObject& container = **highest;
    m_IdleSlots.erase(highest);
    return container;
}

void RightTip::SetHeightLimit(float height)
{
    m_HeightLimit = height;
    for (SceneObject* container : Object().Children())
        ApplyHeightLimit(*container);
}

void RightTip::ApplyHeightLimit(SceneObject& container) const
{
    constexpr float Tolerance = 0.5f;
    // A limit of 0 or less lets everything show. With a limit of 100, a height of 100.4 still fits
    // and 101 does not.
    const bool fits = m_HeightLimit <= 0 || Rect::Of(container).SizeDelta().y <= m_HeightLimit + Tolerance;
    // A slot that does not fit leaves the layout and hides, but stays active, so that its clock runs on as it does
    // under any window.
    Rect::Of(container).SetFree(!fits);
    WidgetGroup& look = container.GetOrAdd<WidgetGroup>();
    look.Alpha = fits ? 1.0f : 0.0f;
    look.Interactable = fits;
    look.BlocksRaycasts = fits;
}

void RightTip::Recycle(UISlotBase& slot)
{
    // The container is stored before the slot component is destroyed, because it is reached
    // through that component.
    m_IdleSlots.emplace_back(slot.Object());
    slot.DestroyComponent();
}

} // namespace Gloamrun
