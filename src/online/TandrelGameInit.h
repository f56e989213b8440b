#pragma once

#include "config/store/ProductConfig.h"
#include "engine/core/Signal.h"

#include <optional>
#include <vector>

namespace Gloamrun {

// Starts the publisher's SDK and those that go with it, and carries its age gate.
class TandrelGameInit {
public:
    // Nothing until the payment service has answered. Each `UserData` holds the `Tandrel::Product`.
    static inline std::optional<std::vector<ProductInfo>> Products;
    // Raised before the age dialog opens.
    static inline Signal<> AgeWanted;

    static void Init();

    // Raises `AgeWanted` and asks the player's age if the age service says so.
    static void AgeLimitShouldPopup();
    // Enforcing the limits is the SDK's job, so the answers are only logged.
    static void AgeLimitLoginAbleAndPayAble(int inputAge);
};

} // namespace Gloamrun
