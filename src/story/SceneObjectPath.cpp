#include "story/SceneObjectPath.h"

namespace Gloamrun {

namespace {

const SceneObject* CurrentLevelScene()
{
    // TODO(wire): the root of the scene that holds LevelSystem's CurrentMap.
    return nullptr;
}

} // namespace

SceneObject* SceneObjectPath::GetSceneObject() const
{
    const SceneObject* scene = CurrentLevelScene();
    return scene ? FindIn(*scene) : nullptr;
}

SceneObject* SceneObjectPath::FindIn(const SceneObject& scene) const
{
    const size_t firstSlash = Value.find('/');
    if (firstSlash == std::string::npos) {
        const auto found = std::ranges::find(scene.Children(), Value, &SceneObject::Name);
        return found == scene.Children().end() ? nullptr : *found;
    }

    const size_t restStart = Value.find_first_not_of('/', firstSlash);
    if (restStart == std::string::npos)
        return nullptr;
    for (const SceneObject* top : scene.Children()) {
        if (SceneObject* found = top->Find(Value.substr(restStart)))
            return found;
    }
    return nullptr;
}

} // namespace Gloamrun
