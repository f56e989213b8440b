#pragma once

#include "engine/data/Record.h"
#include "engine/scene/SceneObject.h"
#include "game/Gloamrun.h"

#include <string>

namespace Gloamrun {

// Names an object of the level's map. A single name is that of a top-level object. In a longer path the first name is
// ignored, and the rest is looked for below each top-level object in turn.
struct SceneObjectPath {
    std::string Value;
    FIELDS(Value)

    // In the current level; null when there is no such object.
    SceneObject* GetSceneObject() const;
    SceneObject* FindIn(const SceneObject& scene) const;
};

template <class T>
struct SceneObjectComponentPath : SceneObjectPath {
    T* GetSceneObjectComponent() const
    {
        const SceneObject* object = GetSceneObject();
        return object ? object->Get<T>() : nullptr;
    }
};

} // namespace Gloamrun
