/*
 * Subscribes to the button once, on creation, so the object must have its Button by then.
 */
#include "ui/core/ActionButton.h"

#include "engine/data/Fields.h"
#include "engine/widgets/Button.h"

namespace Gloamrun {

REGISTER_TYPES(ActionButton);

void ActionButton::OnCreated()
{
    Object().Require<Button>().OnClick.Add(this, [this] { OnClick(); });
}

} // namespace Gloamrun
