/*
 * Registers the graphic widgets and rewrites the battery label at each update.
 */
#include "framework/widgets/Graphics.h"

#include "engine/assets/Assets.h"
#include "engine/core/Format.h"
#include "engine/host/Host.h"

namespace QuorvexFramework {

REGISTER_TYPES(BatteryText, CutoutMaskImage, CutoutMaskText, CustomImage);

void BatteryText::OnUpdate()
{
    const float level = Host::BatteryLevel();
    // A level of 0 or less counts as unknown and empties the label.
    SetText(level > 0 ? FormatValue(level, "P0") : "");
}

} // namespace QuorvexFramework
