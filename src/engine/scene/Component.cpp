/*
 * Takes a component from created through running to torn down. `RefreshRunning` works out whether
 * it should run, and `SetRunning` acts only on a change.
 */
#include "engine/scene/Component.h"

#include "engine/scene/SceneGraph.h"

#include <utility>

namespace Engine {

void Component::SetEnabled(bool isEnabled)
{
    m_IsEnabled = isEnabled;
    RefreshRunning();
}

void Component::DestroyComponent()
{
    SceneGraph::Get().DoomedComponents.emplace_back(this);
}

void Component::Create()
{
    // The exchange comes last, so an inactive object leaves the flag unset for a later try.
    if (m_Object->IsActive() && !m_IsTornDown && !std::exchange(m_IsCreated, true))
        Guarded([this] { OnCreated(); });
}

void Component::RefreshRunning()
{
    SetRunning(m_IsCreated && !m_IsTornDown && m_IsEnabled && m_Object->IsActive());
}

void Component::SetRunning(bool isRunning)
{
    if (isRunning == IsRunning())
        return;
    if (isRunning)
        SceneGraph::Get().AddRunning(*this);
    else
        SceneGraph::Get().RemoveRunning(*this);
    Guarded([&] { isRunning ? OnEnabled() : OnDisabled(); });
}

void Component::TearDown()
{
    // Set before the hooks, so that none of them can start the component again.
    if (std::exchange(m_IsTornDown, true))
        return;
    SetRunning(false);
    if (m_IsCreated)
        Guarded([this] { OnDestroyed(); });
}

} // namespace Engine
