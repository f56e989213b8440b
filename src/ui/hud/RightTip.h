#pragma once

#include "config/CurrencyType.h"
#include "ui/core/UISlot.h"

#include <map>
#include <variant>

namespace Gloamrun {

// The HUD's right-hand column: a stack of slots that each hold one widget, in containers that are used again.
class RightTip : public Component {
public:
    // A slot that must never be shared goes by a new GUID.
    using Key = std::variant<CurrencyType, std::string>;
    // Adds a slot to the container, and puts its widget there. A container may still carry its last slot, so use
    // `Add`, not `GetOrAdd`.
    using Builder = std::function<UISlotBase&(SceneObject& container)>;

    Asset<Template> Prefab;
    FIELDS(Prefab)

    // The slot that shows under the key, or else a new one. Null when it is of another class.
    template <class T>
    T* RequireSlot(const Key& key, const Builder& onCreate)
    {
        return dynamic_cast<T*>(&FindOrBuild(key, onCreate));
    }

    // In a tight place only slots up to this height show; taller ones, such as an ad's offer, wait hidden until the
    // limit is lifted with 0.
    void SetHeightLimit(float height);

private:
    UISlotBase& FindOrBuild(const Key& key, const Builder& onCreate);
    void ApplyHeightLimit(SceneObject& container) const;
    SceneObject& TakeContainer();
    void Recycle(UISlotBase& slot);

    std::map<Key, Handle<UISlotBase>> m_UiSlotDic;
    std::vector<Handle<SceneObject>> m_IdleSlots;
    float m_HeightLimit = 0;
};

} // namespace Gloamrun
