/*
 * Runs the subscribers of a tap, then empties the list, so waiting again takes a new subscription.
 */
#include "ui/core/ClickListener.h"

#include "engine/data/Fields.h"

namespace Gloamrun {

REGISTER_TYPES(ClickListener);

void ClickListener::OnPointerClick(PointerEvent&)
{
    ClickCallback();
    ClickCallback.Clear();
}

} // namespace Gloamrun
