/*
 * Combines the fade and locks of the groups over an object by recursing from the nearest to the
 * outermost, then applying each enabled one on the way back.
 */
#include "engine/widgets/WidgetGroup.h"

#include "engine/data/Fields.h"

namespace Engine {

REGISTER_TYPES(WidgetGroup);

WidgetGroup::Effect WidgetGroup::EffectOn(const SceneObject* object)
{
    const WidgetGroup* group = object ? object->GetInParents<WidgetGroup>() : nullptr;
    if (!group)
        return {};
    // Starting from the parent keeps the recursion from finding this group again.
    const Effect inherited = EffectOn(group->Object().Parent());
    return group->IsEnabled() ? group->Below(inherited) : inherited;
}

WidgetGroup::Effect WidgetGroup::Below(const Effect& inherited) const
{
    const Effect above = IgnoreParents ? Effect{} : inherited;
    return {above.Alpha * Clamp01(Alpha), above.Interactable && Interactable, above.BlocksRaycasts && BlocksRaycasts};
}

} // namespace Engine
