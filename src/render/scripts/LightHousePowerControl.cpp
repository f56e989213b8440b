/*
 * Shows the objects of the highest band whose starting value the lighthouse's power has reached,
 * whenever the component is enabled.
 */
#include "render/scripts/LightHousePowerControl.h"

#include "engine/scene/Binding.h"
#include "player/UserData.h"

namespace Gloamrun {

REGISTER_TYPES(LightHousePowerControl);

void LightHousePowerControl::OnEnabled()
{
    std::ranges::stable_sort(ShowObjectsConfigs, {}, &ShowObjectsConfig::Value);
    const float power = UserData::Instance().UserWorld.LighthouseOrganization.Power.CurrentValue;
    // Relies on the sorting above. With bands at 0, 10 and 20, a power of 15 finds 20, so the band
    // before it, 10, is shown.
    const auto nextBand =
        std::ranges::find_if(ShowObjectsConfigs, [power](const auto& band) { return band.Value > power; });
    // True for a power below the first band and for an empty list.
    if (nextBand == ShowObjectsConfigs.begin())
        return;
    for (const Handle<SceneObject>& object : std::prev(nextBand)->Objects)
        object->SetActive(true);
}

} // namespace Gloamrun
