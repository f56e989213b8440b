/*
 * Builds, searches and rearranges the tree of scene objects and tells components about it.
 * m_Parent decides through Siblings which list holds an object, the parent's children or the
 * graph's roots, so the link and the list must change together. Activity is cached in m_IsActive
 * and spreads downwards when a switch or a parent changes. Destroy only queues an object; it stays
 * in the tree until SceneGraph::DestroyDoomed deletes it.
 */
#include "engine/scene/SceneObject.h"

#include "engine/core/Routine.h"
#include "engine/scene/SceneGraph.h"

#include <deque>
#include <utility>

namespace Engine {
namespace {

// Cuts the first name off the path: "A/B/C" yields "A" and leaves "B/C". The last step leaves an
// empty path, which Find takes as having arrived.
std::string_view TakePathStep(std::string_view& path)
{
    const size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    return step;
}

// Breadth first, so that the nearest match wins.
SceneObject* FindNearest(std::span<SceneObject* const> start, std::string_view name, std::string_view pathBelow)
{
    std::deque<SceneObject*> open(start.begin(), start.end());
    for (; !open.empty(); open.pop_front()) {
        SceneObject* object = open.front();
        // A name that matches is not enough: when the rest of the path is not found below it, the
        // search goes on.
        if (SceneObject* found = object->Name == name ? object->Find(pathBelow) : nullptr)
            return found;
        open.insert(open.end(), object->Children().begin(), object->Children().end());
    }
    return nullptr;
}

} // namespace

SceneObject& SceneObject::Create(std::string name, SceneObject* parent, bool isActive)
{
    SceneObject& object = *new SceneObject;
    object.Name = std::move(name);
    object.m_Parent = parent;
    object.Siblings().push_back(&object);
    object.m_IsOn = isActive;
    object.m_IsActive = isActive && (!parent || parent->m_IsActive);
    if (parent)
        parent->Notify(&Component::OnChildrenChanged);
    return object;
}

// Does not take the object out of its parent's list; whoever deletes it must do that first, as
// SceneGraph::DestroyNow does.
SceneObject::~SceneObject()
{
    for (const SceneObject* child : std::exchange(m_Children, {}))
        delete child;
}

void SceneObject::Destroy()
{
    if (!std::exchange(m_IsDoomed, true))
        SceneGraph::Get().DoomedObjects.emplace_back(this);
}

void SceneObject::DestroyChildren()
{
    for (SceneObject* child : m_Children)
        child->Destroy();
}

bool SceneObject::IsDoomed() const
{
    return m_IsDoomed || (m_Parent && m_Parent->IsDoomed());
}

void SceneObject::SetActive(bool isOn)
{
    if (std::exchange(m_IsOn, isOn) == isOn)
        return;
    RefreshActivity();
    if (m_Parent)
        m_Parent->Notify(&Component::OnChildrenChanged);
}

void SceneObject::RefreshActivity()
{
    std::vector<Component*> affected;
    SpreadActivity(affected);
    // The flags are set throughout the subtree, and Create has been called on every affected
    // component, before the first RefreshRunning.
    for (Component* component : affected)
        component->Create();
    for (Component* component : affected)
        component->RefreshRunning();
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected)
{
    const bool isActive = m_IsOn && (!m_Parent || m_Parent->m_IsActive);
    // Nothing below changes if this object does not: a child that is itself switched off stays
    // inactive when its parent is switched on, and its subtree is left alone.
    if (std::exchange(m_IsActive, isActive) == isActive)
        return;
    if (!isActive)
        StopRoutines(this);
    for (const auto& component : m_Components) {
        affected.push_back(component.get());
        if (!isActive)
            StopRoutines(component.get());
    }
    for (SceneObject* child : m_Children)
        child->SpreadActivity(affected);
}

std::span<SceneObject* const> SceneObject::Roots()
{
    return SceneGraph::Get().Roots;
}

std::vector<SceneObject*>& SceneObject::Siblings() const
{
    return m_Parent ? m_Parent->m_Children : SceneGraph::Get().Roots;
}

void SceneObject::SetParent(SceneObject* parent, Keep keep)
{
    if (parent == m_Parent)
        return;
    if (parent && parent->IsInside(*this))
        throw std::logic_error(fmt::format("{} cannot become a child of itself", Path()));

    // Taken as a copy before the link changes, because LocalToWorld goes through the parent.
    const Affine world = LocalToWorld();
    const Vec3 position = Position();
    // Siblings follows m_Parent, so the object leaves the old list before the exchange and joins
    // the new one after it.
    std::erase(Siblings(), this);
    SceneObject* oldParent = std::exchange(m_Parent, parent);
    Siblings().push_back(this);
    InvalidatePlacement();

    // Widgets move their origin here, so the world placement is restored afterwards.
    Notify(&Component::OnParentChanged);
    if (keep == Keep::WorldPlacement) {
        // Restores rotation and scale only; the position and depth follow in SetPosition.
        SetLocalAxes(parent ? parent->LocalToWorld().Inverse() * world : world);
        SetPosition(position);
    }
    RefreshActivity();
    for (SceneObject* changed : {oldParent, parent}) {
        if (changed)
            changed->Notify(&Component::OnChildrenChanged);
    }
}

bool SceneObject::IsInside(const SceneObject& ancestorOrSelf) const
{
    return this == &ancestorOrSelf || (m_Parent && m_Parent->IsInside(ancestorOrSelf));
}

int SceneObject::SiblingIndex() const
{
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void SceneObject::SetSiblingIndex(int index)
{
    std::vector<SceneObject*>& siblings = Siblings();
    std::erase(siblings, this);
    // The size is that without this object. For A in [A, B, C], MoveToLast passes 3, which is
    // clamped to 2 and gives [B, C, A].
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    if (m_Parent)
        m_Parent->Notify(&Component::OnChildrenChanged);
}

void SceneObject::MoveToLast()
{
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

std::string SceneObject::Path() const
{
    return m_Parent ? m_Parent->Path() + "/" + Name : Name;
}

SceneObject* SceneObject::Find(std::string_view path) const
{
    if (path.empty())
        return const_cast<SceneObject*>(this);
    const std::string_view step = TakePathStep(path);
    if (step == ".")
        return Find(path);
    if (step == "..")
        return m_Parent ? m_Parent->Find(path) : nullptr;
    // Siblings may share a name: "A/B" passes over an A without a B and tries the next A.
    for (const SceneObject* child : m_Children) {
        if (SceneObject* found = child->Name == step ? child->Find(path) : nullptr)
            return found;
    }
    return nullptr;
}

SceneObject& SceneObject::At(std::string_view path) const
{
    SceneObject* found = Find(path);
    if (!found)
        throw std::logic_error(fmt::format("{} has no child \"{}\"", Path(), path));
    return *found;
}

SceneObject* SceneObject::FindDescendant(std::string_view path) const
{
    const std::string_view name = TakePathStep(path);
    return FindNearest(m_Children, name, path);
}

SceneObject* SceneObject::FindAnywhere(std::string_view path)
{
    const std::string_view name = TakePathStep(path);
    return FindNearest(Roots(), name, path);
}

Component& SceneObject::Attach(std::unique_ptr<Component> component)
{
    // The reference is to the component itself, not to its slot, so it holds when a hook adds more
    // components and the vector grows.
    Component& attached = *m_Components.emplace_back(std::move(component));
    attached.m_Object = this;
    attached.Create();
    attached.RefreshRunning();
    return attached;
}

void SceneObject::ThrowMissing(const std::type_info& type) const
{
    throw std::logic_error(fmt::format("{} has no component {}", Path(), type.name()));
}

void SceneObject::Notify(void (Component::*hook)())
{
    // By index and with a fresh size, since a hook may attach components and so move the vector's
    // storage.
    for (size_t i = 0; i < m_Components.size(); ++i) {
        if (Component& component = *m_Components[i]; component.m_IsCreated && !component.m_IsTornDown)
            Guarded([&] { (component.*hook)(); });
    }
}

} // namespace Engine
