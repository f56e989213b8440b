#pragma once

#include "engine/core/Handle.h"
#include "engine/data/Record.h"

namespace Engine {

class SceneObject;

// A handle field that a template may leave unbound. A plain `Handle` field that finds no object is an error.
template <class T>
class OptionalHandle : public Handle<T> {
public:
    using Handle<T>::Handle;
    OptionalHandle() = default;
    OptionalHandle(const Handle<T>& handle) : Handle<T>(handle) {}
};

// A part of a scene object: a script, a picture, a button. To be used in templates or cloned, a type lists its
// `FIELDS` and is named in `REGISTER_TYPES`. An exception from a hook is logged and the frame goes on.
class Component : public Record, public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& Object() const { return *m_Object; }

    bool IsEnabled() const { return m_IsEnabled; }
    void SetEnabled(bool isEnabled);
    // Enabled on an active object: between `OnEnabled` and `OnDisabled`.
    bool IsRunning() const { return m_RunningIndex != NotRunning; }

    // Removes this component at the end of the frame and leaves its object.
    void DestroyComponent();

protected:
    // Once, when the object is first active. All that are activated together are created before any is enabled.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    // Once, before the first per-frame call.
    virtual void OnStarted() {}
    virtual void OnFixedStep() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisabled() {}
    // Only for a component that was created.
    virtual void OnDestroyed() {}

    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnBackground(bool /*isInBackground*/) {}
    virtual void OnQuit() {}

    // The object got another parent; a child came, went, changed its place or was switched on or off.
    virtual void OnParentChanged() {}
    virtual void OnChildrenChanged() {}

private:
    friend SceneObject;
    friend class SceneGraph;
    friend class FrameLoop;

    static constexpr size_t NotRunning = static_cast<size_t>(-1);

    void Create();
    void SetRunning(bool isRunning);
    void RefreshRunning();
    void TearDown();

    SceneObject* m_Object = nullptr;
    size_t m_RunningIndex = NotRunning;
    bool m_IsEnabled = true;
    bool m_IsCreated = false;
    bool m_IsStarted = false;
    bool m_IsTornDown = false;
};

} // namespace Engine
