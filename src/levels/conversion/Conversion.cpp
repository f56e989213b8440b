/*
 * Turns scene objects into battle entities, once each. Scripts list their object's converter as
 * they are created, and the first `OnEnabled` after that takes the whole list and converts it as
 * one batch. This relies on the objects of an activation all being created before the first is
 * enabled. A batch gets its entities first, then runs its scripts in two rounds, and only then
 * loses the objects that are no longer needed.
 */
#include "levels/conversion/Conversion.h"

#include "battle/core/BattleWorld.h"
#include "engine/entities/Transforms.h"
#include "engine/scene/Binding.h"

namespace Gloamrun {

REGISTER_TYPES(EntityConverter);

namespace {

// Those of the activation that is under way.
std::vector<Handle<EntityConverter>> s_Created;

} // namespace

void Convertible::OnCreated()
{
    // An object with three such scripts is listed three times; `ConvertAll` skips the repeats.
    s_Created.push_back(Object().GetOrAdd<EntityConverter>());
}

void Convertible::OnEnabled()
{
    // The list is emptied before any script runs, so objects that a script creates start a new
    // list instead of changing this one.
    std::vector<Handle<EntityConverter>> created = std::exchange(s_Created, {});
    std::erase_if(created, [](const Handle<EntityConverter>& converter) {
        return !converter || converter->Mode == ConversionMode::Manual || !converter->Object().IsActive();
    });
    EntityConverter::ConvertAll(created);
}

Entity EntityConverter::PrimaryEntity(SceneObject* object)
{
    if (!object)
        return {};
    Entity& entity = object->GetOrAdd<EntityConverter>().m_Entity;
    if (!entity) {
        // Rotation and scale are local, so a parent's are not included. The angle is turned from
        // degrees to radians: 90 becomes about 1.57.
        const Vec3 position = object->Position();
        entity = BattleWorld().Create(PositionData{position}, WorldTransform::At(position),
                                      RotationData::FromRadians(glm::radians(object->LocalRotation())),
                                      ScaleData{{object->LocalScale(), 1}});
    }
    return entity;
}

Entity EntityConverter::PrimaryEntity(const Component* script)
{
    return PrimaryEntity(script ? &script->Object() : nullptr);
}

void EntityConverter::Convert(ConversionMode mode)
{
    // A second call still changes the mode, but converts nothing.
    Mode = mode;
    ConvertAll({this});
}

// Has to run before the activation, because `OnEnabled` reads the mode.
void EntityConverter::KeepFromConverting(const SceneObject& root)
{
    for (const Convertible* script : root.GetAllInChildren<Convertible>())
        script->Object().GetOrAdd<EntityConverter>().Mode = ConversionMode::Manual;
}

void EntityConverter::ConvertAll(const std::vector<Handle<EntityConverter>>& converters)
{
    std::vector<EntityConverter*> batch;
    for (const Handle<EntityConverter>& converter : converters) {
        if (!std::exchange(converter->m_IsConverted, true)) {
            PrimaryEntity(converter.Get());
            batch.push_back(converter.Get());
        }
    }
    // Each round covers the whole batch, so every placed kind has converted before the first
    // script that adds to one.
    for (const bool placedKinds : {true, false}) {
        for (const EntityConverter* converter : batch)
            converter->RunScripts(placedKinds);
    }
    // Objects go last because scripts read each other's objects while converting, such as the
    // position of a path's next step.
    for (const EntityConverter* converter : batch) {
        if (!converter->KeepsObject())
            converter->Object().Destroy();
    }
}

// By index, because a script may add components to its object.
void EntityConverter::RunScripts(bool placedKinds) const
{
    for (size_t i = 0; i < Object().Components().size(); ++i) {
        auto* script = dynamic_cast<Convertible*>(Object().Components()[i].get());
        if (script && script->IsPlacedKind() == placedKinds)
            Guarded([&] { script->Convert(m_Entity, BattleWorld()); });
    }
}

bool EntityConverter::KeepsObject() const
{
    const auto keeps = [](const std::unique_ptr<Component>& component) {
        const auto* script = dynamic_cast<const Convertible*>(component.get());
        return script && script->KeepsObject();
    };
    return Mode != ConversionMode::ConvertAndDestroy || Object().ChildCount() > 0 ||
           std::ranges::any_of(Object().Components(), keeps);
}

} // namespace Gloamrun
