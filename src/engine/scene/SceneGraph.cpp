/*
 * Keeps the shared list of running components, starts new ones and carries out destruction that
 * was asked for earlier. A stopped component leaves a null slot, so indexes hold during a pass;
 * only CloseGaps, at the end of DestroyDoomed, shifts them. DestroyDoomed must therefore not be
 * called from a hook that CallRunning runs.
 */
#include "engine/scene/SceneGraph.h"

#include <utility>

namespace Engine {

SceneGraph& SceneGraph::Get()
{
    static SceneGraph& graph = *new SceneGraph;
    return graph;
}

void SceneGraph::AddRunning(Component& component)
{
    component.m_RunningIndex = m_Running.size();
    m_Running.push_back(&component);
}

void SceneGraph::RemoveRunning(Component& component)
{
    m_Running[std::exchange(component.m_RunningIndex, Component::NotRunning)] = nullptr;
}

void SceneGraph::StartNewComponents()
{
    // The size is read anew each round, so a component that OnStarted enables is started in the
    // same call.
    while (m_FirstUnstarted < m_Running.size()) {
        Component* component = m_Running[m_FirstUnstarted++];
        if (component && !std::exchange(component->m_IsStarted, true))
            Guarded([component] { component->OnStarted(); });
    }
}

void SceneGraph::DestroyDoomed()
{
    // The hooks of what is destroyed may doom more.
    while (!DoomedComponents.empty() || !DoomedObjects.empty()) {
        for (const Handle<Component>& component : std::exchange(DoomedComponents, {})) {
            if (component)
                DestroyNow(*component);
        }
        for (const Handle<SceneObject>& object : std::exchange(DoomedObjects, {})) {
            if (object)
                DestroyNow(*object);
        }
    }
    CloseGaps();
}

void SceneGraph::DestroyNow(Component& component)
{
    component.TearDown();
    std::erase_if(component.Object().m_Components, [&](const auto& owned) { return owned.get() == &component; });
}

void SceneGraph::DestroyNow(SceneObject& object)
{
    // Every hook runs while the whole tree still stands. Hooks may add to the tree, hence the repetition.
    for (bool foundAny = true; foundAny;) {
        foundAny = false;
        // The list is a snapshot, so a hook may have moved a later component out of the tree;
        // IsInside spares it.
        for (Component* component : object.GetAllInChildren<Component>()) {
            if (!component->m_IsTornDown && component->Object().IsInside(object)) {
                component->TearDown();
                foundAny = true;
            }
        }
    }
    SceneObject* parent = object.m_Parent;
    std::erase(object.Siblings(), &object);
    delete &object;
    if (parent)
        parent->Notify(&Component::OnChildrenChanged);
}

void SceneGraph::CloseGaps()
{
    // Counted before the erase, which loses the positions: [A, null, B, null, C] with 3 passed
    // becomes [A, B, C], and 3 - 1 = 2 points at C.
    const auto gapsBeforeUnstarted = std::count(m_Running.begin(), m_Running.begin() + m_FirstUnstarted, nullptr);
    if (std::erase(m_Running, nullptr) == 0)
        return;
    m_FirstUnstarted -= gapsBeforeUnstarted;
    for (size_t i = 0; i < m_Running.size(); ++i)
        m_Running[i]->m_RunningIndex = i;
}

} // namespace Engine
