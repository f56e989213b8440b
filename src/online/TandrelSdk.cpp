/*
 * Holds the game's single Sdk object, which is a LocalSdk.
 */
#include "online/TandrelSdk.h"

#include "engine/scene/FrameLoop.h"
#include "online/local/LocalSdk.h"

namespace Gloamrun::Tandrel {

Sdk& Sdk::Instance()
{
    static std::unique_ptr<Sdk> instance;
    // Registered once, on the first call. A call after the shutdown would make a new object.
    [[maybe_unused]] static const ListenerId cleanUp = FrameLoop::OnShutDown().Add(Forever, [] { instance.reset(); });
    if (!instance)
        instance = std::make_unique<LocalSdk>();
    return *instance;
}

} // namespace Gloamrun::Tandrel
