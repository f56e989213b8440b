/*
 * Resolves a written path to an object of a map, either by a direct match among the top-level
 * objects or by a search below each.
 */
#include "story/SceneObjectPath.h"

#include "battle/core/BattleWorld.h"
#include "battle/core/LevelSystem.h"

namespace Gloamrun {

SceneObject* SceneObjectPath::GetSceneObject() const
{
    const SceneObject* scene = BattleWorld().System<LevelSystem>().CurrentMap.Get();
    return scene ? FindIn(*scene) : nullptr;
}

SceneObject* SceneObjectPath::FindIn(const SceneObject& scene) const
{
    const size_t firstSlash = Value.find('/');
    if (firstSlash == std::string::npos) {
        const auto found = std::ranges::find(scene.Children(), Value, &SceneObject::Name);
        return found == scene.Children().end() ? nullptr : *found;
    }

    // Skips repeated slashes too: "Map//Units/Warden" has its first slash at 3 and restStart at 5,
    // which leaves "Units/Warden".
    const size_t restStart = Value.find_first_not_of('/', firstSlash);
    // A path such as "Map/" has nothing after its slash.
    if (restStart == std::string::npos)
        return nullptr;
    for (const SceneObject* top : scene.Children()) {
        if (SceneObject* found = top->Find(Value.substr(restStart)))
            return found;
    }
    return nullptr;
}

} // namespace Gloamrun
