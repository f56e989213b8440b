/*
 * Looks a key up through the localization service, which is fetched anew on each call.
 */
#include "framework/localization/Localize.h"

#include "framework/core/Registry.h"
#include "framework/localization/LocalizationComponent.h"

namespace QuorvexFramework {

std::string Localize(const std::string& key)
{
    return Service<LocalizationComponent>().GetString(key);
}

} // namespace QuorvexFramework
