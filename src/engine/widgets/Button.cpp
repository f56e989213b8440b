/*
 * Raises the click signal only while the button is usable.
 */
#include "engine/widgets/Button.h"

#include "engine/data/Fields.h"

namespace Engine {

REGISTER_TYPES(Button);

void Button::Press()
{
    if (IsUsable())
        OnClick();
}

} // namespace Engine
