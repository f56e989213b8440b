#include "ui/hud/RightTip.h"

#include "engine/scene/Binding.h"
#include "engine/scene/Template.h"

namespace Gloamrun {

REGISTER_TYPES(RightTip);

UISlotBase& RightTip::FindOrBuild(const Key& key, const Builder& onCreate)
{
    if (const auto found = m_UiSlotDic.find(key); found != m_UiSlotDic.end() && found->second)
        return *found->second;

    UISlotBase& slot = onCreate(TakeContainer());
    m_UiSlotDic[key] = slot;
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

void RightTip::Recycle(UISlotBase& slot)
{
    m_IdleSlots.emplace_back(slot.Object());
    slot.DestroyComponent();
}

} // namespace Gloamrun
