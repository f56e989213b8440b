/*
 * Resolves a named object at the time of use. A path takes precedence over the handle, both in
 * Find and in Write.
 */
#include "engine/scene/SceneReference.h"

#include "engine/scene/Binding.h"

namespace Engine {

SceneObject* SceneReference::Find(const SceneObject& origin) const
{
    if (Path.empty())
        return Object.Get();
    if (Path.starts_with('.'))
        return origin.Find(Path);
    // Looking below the origin first lets two instances of one template each find their own
    // object.
    SceneObject* own = origin.FindDescendant(Path);
    return own ? own : SceneObject::FindAnywhere(Path);
}

SceneObject& SceneReference::Require(const SceneObject& origin) const
{
    SceneObject* object = Find(origin);
    if (!object)
        throw DataError(fmt::format("{}: there is no object \"{}\" in the scene", origin.Path(), Path));
    return *object;
}

void Codec<SceneReference>::Read(SceneReference& reference, const Json& json, Reader& reader)
{
    // The assignment also empties Object, so a handle from an earlier read does not linger.
    reference = {json.AsString()};
    if (!json.IsString())
        Codec<Handle<SceneObject>>::Read(reference.Object, json, reader);
}

Json Codec<SceneReference>::Write(const SceneReference& reference, Writer& writer)
{
    return reference.Path.empty() ? Codec<Handle<SceneObject>>::Write(reference.Object, writer) : Json(reference.Path);
}

} // namespace Engine
