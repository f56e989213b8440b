/*
 * Opens a covered part of the map by activating the listed objects and disabling the sprite and
 * collider beside the script, while the slice's own object stays active.
 */
#include "levels/conversion/DeployAreaSlice.h"

#include "engine/gfx/SceneSprite.h"
#include "engine/input/Collider.h"
#include "engine/scene/Binding.h"

namespace Gloamrun {

REGISTER_TYPES(DeployAreaSlice);

void DeployAreaSlice::Unlock() const
{
    for (const Handle<SceneObject>& object : UnlockObjects) {
        if (object)
            object->SetActive(true);
    }
    if (auto* cover = Object().Get<SceneSprite>())
        cover->SetEnabled(false);
    if (auto* collider = Object().Get<BoxCollider>())
        collider->SetEnabled(false);
}

} // namespace Gloamrun
