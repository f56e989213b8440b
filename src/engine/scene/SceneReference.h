#pragma once

#include "engine/data/FieldList.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

// Names an object that is looked for only when it is needed, so that a story made from a template can refer to the
// scene in which it plays. In data it is a path; a map may give an object's id instead.
struct SceneReference {
    std::string Path;
    Handle<SceneObject> Object;

    // Looks below `origin` first and then, unless the path begins with "." or "..", in all scenes.
    SceneObject* Find(const SceneObject& origin) const;
    // Throws when there is no such object.
    SceneObject& Require(const SceneObject& origin) const;
};

template <>
struct Codec<SceneReference> {
    static void Read(SceneReference& reference, const Json& json, Reader& reader);
    static Json Write(const SceneReference& reference, Writer& writer);
};

} // namespace Engine
