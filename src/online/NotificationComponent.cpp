/*
 * Registers the notification component's type and adds no behaviour to it.
 */
#include "online/NotificationComponent.h"

#include "engine/scene/Binding.h"

namespace Gloamrun {

REGISTER_TYPES(NotificationComponent);

} // namespace Gloamrun
