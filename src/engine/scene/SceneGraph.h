#pragma once

#include "engine/core/Journal.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

// The bookkeeping behind scene objects: the roots, the running components, and what is about to be destroyed.
// Only the scene's own files use it.
class SceneGraph {
public:
    static SceneGraph& Get();

    std::vector<SceneObject*> Roots;
    std::vector<Handle<SceneObject>> DoomedObjects;
    std::vector<Handle<Component>> DoomedComponents;

    void AddRunning(Component& component);
    void RemoveRunning(Component& component);

    // Starts the components that are new, then calls the hook of each in the order in which they were enabled.
    template <class... Args>
    void CallRunning(void (Component::*hook)(Args...), Args... args)
    {
        StartNewComponents();
        const size_t count = m_Running.size();
        for (size_t i = 0; i < count; ++i) {
            if (Component* component = m_Running[i]; component && component->m_IsStarted)
                Guarded([&] { (component->*hook)(args...); });
        }
    }

    void DestroyDoomed();

private:
    void StartNewComponents();
    void DestroyNow(SceneObject& object);
    void DestroyNow(Component& component);
    void CloseGaps();

    // A component that stops leaves a null, so that a pass over the list can go on.
    std::vector<Component*> m_Running;
    size_t m_FirstUnstarted = 0;
};

} // namespace Engine
