/*
 * Does the part of the singleton search that needs no template: `Instance` calls it after
 * searching the scenes, either to log what it found or to get an object for a new component.
 */
#include "framework/core/MonoSingleton.h"

#include "engine/entities/TypeName.h"
#include "framework/core/Log.h"

namespace QuorvexFramework::SingletonSearch {

void ReportFound(const std::type_info& type, const Component& first, size_t count)
{
    if (count > 1)
        Log::Error("{0}More than 1!", UnqualifiedName(type));
    else
        Log::Debug("Already exist: {0}", first.Object().Name);
}

SceneObject& MakeHost(const std::type_info& type)
{
    const std::string name = UnqualifiedName(type);
    Log::Debug("Instance Name: {0}", name);
    // Only a root outlives the unloading of a scene.
    const auto roots = SceneObject::Roots();
    // An active root that already bears the type's name is reused; one marked for destruction
    // would take the new component with it.
    const auto named = std::ranges::find_if(
        roots, [&](const SceneObject* root) { return root->Name == name && root->IsActive() && !root->IsDoomed(); });
    SceneObject& host = named != roots.end() ? **named : SceneObject::Create(name);
    Log::Debug("Add New Singleton {0} in Game!", name);
    return host;
}

} // namespace QuorvexFramework::SingletonSearch
