#pragma once

#include "engine/core/Routine.h"
#include "framework/core/QuorvexFrameworkComponent.h"
#include "game/Gloamrun.h"

#include <string>

namespace Gloamrun {

// Redeems gift codes.
class InAppPurchasingComponent : public QuorvexFrameworkComponent {
public:
    // Calls back with the service's code, message and the gift's contents, also for a gift code that it refuses.
    // A failure or an unreadable answer is only logged.
    static Routine QueryLPMessage(std::string cardId,
                                  Callback<int, const std::string&, const std::string&> exchangedSuccess);
    static bool IsDomestic();
};

} // namespace Gloamrun
