/*
 * Fills a new settings record from the build configuration on each call and keeps no copy.
 */
#include "online/OnlineSettings.h"

#include "engine/data/Fields.h"
#include "framework/core/BuildConfiguration.h"
#include "framework/core/Log.h"

namespace Gloamrun {

OnlineSettings OnlineSettings::Read()
{
    OnlineSettings settings;
    try {
        ReadJson(settings, BuildConfiguration::Instance().Services, "Services", ReadMode::Tolerant);
    } catch (const DataError&) {
        // The reader's message may quote a secret.
        Log::Error("A setting under \"Services\" is of the wrong kind and is ignored.");
    }
    // Also reached after a DataError, so a caller gets a record in either case.
    return settings;
}

} // namespace Gloamrun
