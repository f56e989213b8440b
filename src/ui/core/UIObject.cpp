/*
 * Ends a UI object: destroys its scene object, then calls `Release`.
 */
#include "ui/core/UIObject.h"

#include "engine/scene/SceneObject.h"

namespace Gloamrun {

void UIObjectBase::Dispose()
{
    Object().Destroy();
    Release();
}

} // namespace Gloamrun
