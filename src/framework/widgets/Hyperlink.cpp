/*
 * Hands the component's `Url` to the host at each tap.
 */
#include "framework/widgets/Hyperlink.h"

#include "engine/data/Fields.h"
#include "engine/host/Host.h"

namespace QuorvexFramework {

REGISTER_TYPES(Hyperlink);

void Hyperlink::OnPointerClick(PointerEvent&)
{
    Host::OpenLink(Url);
}

} // namespace QuorvexFramework
