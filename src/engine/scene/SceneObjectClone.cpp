/*
 * Copies a tree in two passes: CopyTree makes all objects and components, then CopyFields carries
 * the field values over by writing each original and reading the result into its copy. The order
 * matters, because a handle may point at an object that comes later in the tree. The copy stays
 * inactive until its fields are filled.
 */
#include "engine/scene/Binding.h"

namespace Engine {
namespace {

// Copies the fields of components, and points handles at the copy of their target where it has one.
class Cloner final : public ObjectResolver {
public:
    void Pair(const SceneObject& original, SceneObject& copy)
    {
        m_Copies[&original] = &copy;
        for (const auto& component : original.Components()) {
            const Component& source = *component;
            const RecordType& type = RecordType::Of(typeid(source));
            Component& made = copy.Attach(std::unique_ptr<Component>(static_cast<Component*>(type.Make().release())));
            made.SetEnabled(source.IsEnabled());
            m_Copies[&source] = &made;
            m_Components.push_back({&type, component.get(), &made});
        }
    }

    void CopyFields(const std::string& source)
    {
        Reader reader(source, ReadMode::Tolerant);
        reader.Objects = this;
        for (const auto& [type, original, copy] : m_Components) {
            FieldList fields;
            type->ListFields(*original, fields);
            type->Read(*copy, fields.Write(m_Writer), reader);
        }
        Guarded([&] { reader.ThrowErrors(); });
    }

    Tracked* Resolve(const Json& reference, Accepts) override
    {
        // The reference is an index into the targets that m_Writer gathered, so writer and
        // resolver must belong to the same cloner. A target outside the copied tree has no copy
        // and stays as it is.
        Tracked* target = m_Writer.HandleTargets.at(reference.AsInteger());
        const auto copy = m_Copies.find(target);
        return copy == m_Copies.end() ? target : copy->second;
    }

private:
    struct ComponentPair {
        const RecordType* Type;
        Component* Original;
        Component* Copy;
    };

    Writer m_Writer;
    std::unordered_map<const Tracked*, Tracked*> m_Copies;
    std::vector<ComponentPair> m_Components;
};

SceneObject& CopyTree(const SceneObject& original, SceneObject* parent, bool isActive, Cloner& cloner)
{
    SceneObject& copy = SceneObject::Create(original.Name, parent, isActive);
    copy.Tag = original.Tag;
    // The origin is the local position less the offset: (7, 5) - (2, 1) = (5, 4). It is set first
    // because SetLocalPosition subtracts it to get the offset.
    copy.SetOrigin(Vec2(original.LocalPosition()) - original.Offset());
    copy.SetLocalPosition(original.LocalPosition());
    copy.SetLocalRotation(original.LocalRotation());
    copy.SetLocalScale(original.LocalScale());
    cloner.Pair(original, copy);
    // Children keep their own switch and are inactive for now only because the root is.
    for (const SceneObject* child : original.Children())
        CopyTree(*child, &copy, child->IsActiveSelf(), cloner);
    return copy;
}

} // namespace

SceneObject& SceneObject::Clone(SceneObject* parent) const
{
    Cloner cloner;
    // The copy joins its parent only when it is whole, since that parent may lie inside the original.
    SceneObject& copy = CopyTree(*this, nullptr, false, cloner);
    copy.SetParent(parent);
    cloner.CopyFields(Path());
    copy.SetActive(m_IsOn);
    return copy;
}

} // namespace Engine
