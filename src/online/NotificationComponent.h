#pragma once

#include "framework/core/QuorvexFrameworkComponent.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

// The service for local notifications, of which the game schedules none.
class NotificationComponent : public QuorvexFrameworkComponent {};

} // namespace Gloamrun
