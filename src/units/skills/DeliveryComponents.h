#pragma once

#include "game/Gloamrun.h"

namespace Gloamrun {

// The zombie has been picked for delivery.
struct StartReadyDeliveryState {};

// It has been frozen and marked.
struct FinishReadyDeliveryState {};

// It is fading away to `EndPoint`.
struct StartDeliveryData {
    float DeliveryTime = 0;
    float CurrentTime = 0;
    Vec3 EndPoint{};
};

// Its delivery was cancelled, and its action must be reset.
struct DeliveryActionChange {};

} // namespace Gloamrun
