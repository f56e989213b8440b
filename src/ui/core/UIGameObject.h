#pragma once

#include "engine/scene/Template.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

// A field that names a template and remembers the object that was made from it.
struct UIGameObject : Tracked {
    AssetRef<Template> AssetReference;
    FIELDS(AssetReference)

    Handle<SceneObject> Value;

    void InstantiateAsync(SceneObject* parent, Callback<SceneObject*> onComplete = {})
    {
        const auto remember = [this, onComplete](SceneObject* object) {
            Value = object;
            onComplete(object);
        };
        Engine::InstantiateAsync(AssetReference.Address, parent, {this, remember});
    }
};

} // namespace Gloamrun
