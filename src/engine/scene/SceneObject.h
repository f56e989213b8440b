#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <memory>

namespace Engine {

// Which placement an object keeps when it gets another parent.
enum class Keep { LocalPlacement, WorldPlacement };

// A named node of the scene tree, with a placement and components. Keep a `Handle` to one, not a pointer.
// A scene is the tree below one root: loading one instantiates it, unloading destroys that root and nothing else.
class SceneObject final : public Tracked {
public:
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr, bool isActive = true);
    SceneObject(const SceneObject&) = delete;
    ~SceneObject() override;

    // Copies this object, its children and the listed fields of their components. Handles that point into the
    // original point into the copy.
    SceneObject& Clone(SceneObject* parent) const;

    // Takes effect at the end of the frame, with all children. Destroying twice is harmless.
    void Destroy();
    void DestroyChildren();
    bool IsDoomed() const;

    std::string Name;
    std::string Tag;
    // The same in every run for an object placed in a template or a map; 0 for one made in code.
    int PlacedId = 0;

    // Activity: an object is active when it and all above it are switched on.
    void SetActive(bool isOn);
    bool IsActiveSelf() const { return m_IsOn; }
    bool IsActive() const { return m_IsActive; }

    // The tree.
    static std::span<SceneObject* const> Roots();
    SceneObject* Parent() const { return m_Parent; }
    // Valid until the children change.
    std::span<SceneObject* const> Children() const { return m_Children; }
    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    SceneObject& Child(int index) const { return *m_Children.at(index); }
    // The object becomes the last child.
    void SetParent(SceneObject* parent, Keep keep = Keep::LocalPlacement);
    bool IsInside(const SceneObject& ancestorOrSelf) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void MoveToFirst() { SetSiblingIndex(0); }
    void MoveToLast();
    // "Root/Child/This"
    std::string Path() const;

    // Finding objects, inactive ones too. A path is "A/B" and may use "." and "..".
    SceneObject* Find(std::string_view path) const;
    // Throws when there is none.
    SceneObject& At(std::string_view path) const;
    // The path's first name may be that of an object at any depth below this one; the nearest match wins.
    SceneObject* FindDescendant(std::string_view path) const;
    // In all scenes: the path's first name may be that of an object at any depth.
    static SceneObject* FindAnywhere(std::string_view path);

    // Components. `T` may be any base class or interface of one.
    template <class T, class... Args>
    T& Add(Args&&... args)
    {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component& Attach(std::unique_ptr<Component> component);
    std::span<const std::unique_ptr<Component>> Components() const { return m_Components; }

    template <class T>
    T* Get() const
    {
        for (const auto& component : m_Components) {
            if (T* found = dynamic_cast<T*>(component.get()))
                return found;
        }
        return nullptr;
    }

    // Throws when there is none.
    template <class T>
    T& Require() const
    {
        T* found = Get<T>();
        if (!found)
            ThrowMissing(typeid(T));
        return *found;
    }

    template <class T>
    T& GetOrAdd()
    {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    // These three include this object, and inactive ones.
    template <class T>
    T* GetInParents() const
    {
        T* found = Get<T>();
        return found || !m_Parent ? found : m_Parent->GetInParents<T>();
    }

    template <class T>
    T* GetInChildren() const
    {
        T* found = Get<T>();
        for (size_t i = 0; !found && i < m_Children.size(); ++i)
            found = m_Children[i]->GetInChildren<T>();
        return found;
    }

    template <class T>
    std::vector<T*> GetAllInChildren() const
    {
        std::vector<T*> found;
        Collect(found);
        return found;
    }

    // In all scenes, on active objects only.
    template <class T>
    static std::vector<T*> FindAllOfType()
    {
        std::vector<T*> found;
        for (const SceneObject* root : Roots())
            root->Collect(found, true);
        return found;
    }

    template <class T>
    static T* FindOfType()
    {
        const std::vector<T*> found = FindAllOfType<T>();
        return found.empty() ? nullptr : found.front();
    }

    // Placement. Rotation is counter-clockwise in degrees; z is the drawing depth, which adds up along the tree.
    Vec3 LocalPosition() const { return m_Offset + Vec3{m_Origin, 0}; }
    void SetLocalPosition(Vec3 position);
    void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3{position, m_Offset.z}); }
    float LocalRotation() const { return m_Rotation; }
    void SetLocalRotation(float degrees);
    Vec2 LocalScale() const { return m_Scale; }
    void SetLocalScale(Vec2 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec2{scale, scale}); }

    Vec3 Position() const;
    void SetPosition(Vec3 position);
    void SetPosition(Vec2 position) { SetPosition(Vec3{position, Position().z}); }
    const Affine& LocalToWorld() const;

    // The local position is an origin in the parent's space plus an offset. A widget's anchors move the origin, and
    // its anchored position is the offset; for all other objects the origin stays at zero.
    void SetOrigin(Vec2 origin);
    Vec2 Offset() const { return m_Offset; }
    void SetOffset(Vec2 offset);

private:
    friend class SceneGraph;
    friend Component;

    SceneObject() = default;

    template <class T>
    void Collect(std::vector<T*>& found, bool activeOnly = false) const
    {
        if (activeOnly && !m_IsActive)
            return;
        for (const auto& component : m_Components) {
            if (T* match = dynamic_cast<T*>(component.get()))
                found.push_back(match);
        }
        for (const SceneObject* child : m_Children)
            child->Collect(found, activeOnly);
    }

    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    std::vector<SceneObject*>& Siblings() const;
    void Notify(void (Component::*hook)());
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    void SetLocalAxes(const Affine& local);
    void InvalidatePlacement();

    SceneObject* m_Parent = nullptr;
    std::vector<SceneObject*> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;

    Vec2 m_Origin{};
    Vec3 m_Offset{};
    float m_Rotation = 0;
    Vec2 m_Scale{1, 1};
    mutable Affine m_World;
    mutable float m_WorldDepth = 0;
    mutable bool m_IsWorldKnown = false;

    bool m_IsOn = false;
    bool m_IsActive = false;
    bool m_IsDoomed = false;
};

} // namespace Engine
