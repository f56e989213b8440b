/*
 * Switches toggles and keeps an enabled group to one that is on. A group stores no members but
 * searches the whole tree from its root each time, so moved or regrouped toggles are found. Set
 * collects the others that are on, changes its own state, switches those off and signals last.
 */
#include "engine/widgets/Toggle.h"

#include "engine/scene/Binding.h"

namespace Engine {

REGISTER_TYPES(Toggle, ToggleGroup);

std::vector<Toggle*> ToggleGroup::Toggles() const
{
    const SceneObject* root = &Object();
    while (root->Parent())
        root = root->Parent();
    std::vector<Toggle*> toggles = root->GetAllInChildren<Toggle>();
    std::erase_if(toggles,
                  [this](const Toggle* toggle) { return toggle->Group() != this || toggle->Object().IsDoomed(); });
    return toggles;
}

Toggle* ToggleGroup::Selected() const
{
    const std::vector<Toggle*> toggles = Toggles();
    const auto selected = std::ranges::find_if(toggles, &Toggle::IsOn);
    return selected == toggles.end() ? nullptr : *selected;
}

ToggleGroup* Toggle::Group() const
{
    return m_Group ? m_Group.Get() : Object().GetInParents<ToggleGroup>();
}

void Toggle::OnPointerClick(PointerEvent&)
{
    if (IsUsable())
        SetOn(!m_IsOn);
}

void Toggle::OnEnabled()
{
    Control::OnEnabled();
    ShowState();
}

void Toggle::Set(bool isOn, bool notifies)
{
    if (isOn == m_IsOn)
        return;
    const ToggleGroup* group = Group();
    const bool isGrouped = group && group->IsEnabled();
    std::vector<Toggle*> othersOn = isGrouped ? group->Toggles() : std::vector<Toggle*>{};
    std::erase_if(othersOn, [this](const Toggle* other) { return other == this || !other->m_IsOn; });
    // The last toggle that is on stays on while running, unless the group allows none.
    if (!isOn && isGrouped && !group->AllowNone && othersOn.empty() && IsRunning())
        return;

    // Must precede switching the others off: their own Set then finds this toggle on, and the rule
    // above lets them go.
    m_IsOn = isOn;
    ShowState();
    if (isOn) {
        for (Toggle* other : othersOn)
            other->Set(false, notifies);
    }
    if (notifies)
        OnChanged(isOn);
}

void Toggle::ShowState()
{
    // A mark on the toggle's own object is only disabled, because deactivating that object would
    // take the toggle with it.
    if (Mark && &Mark->Object() == &Object())
        Mark->SetEnabled(m_IsOn);
    else if (Mark)
        Mark->Object().SetActive(m_IsOn);
}

} // namespace Engine
