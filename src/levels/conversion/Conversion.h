#pragma once

#include "engine/entities/Entity.h"
#include "engine/scene/Component.h"
#include "game/Gloamrun.h"

namespace Engine {
class World;
}

namespace Gloamrun {

// A script that adds to the battle entity which its object becomes. Objects convert as they are first activated, be it
// with their map, by a goal or as a copy of a template: when all that are activated together have been created, each
// gets its primary entity, and then their scripts convert.
class Convertible : public Component {
public:
    virtual void Convert(Entity entity, World& world) = 0;

    // The script that says what the object is converts before those that add to it.
    virtual bool IsPlacedKind() const { return false; }
    // Whether the object is still needed once it has converted.
    virtual bool KeepsObject() const { return false; }

protected:
    // An override must call these.
    void OnCreated() override;
    void OnEnabled() override;
};

// An object with children is always kept. `Manual` waits for a call of `Convert`.
NAMED_ENUM(ConversionMode, ConvertAndDestroy, ConvertAndKeep, Manual);

// Links an object to its primary entity. Data needs it only for another mode than the first.
class EntityConverter final : public Component {
public:
    ConversionMode Mode{};
    FIELDS(Mode)

    // Made now, with the object's placement, if it has none yet. Null for no object.
    static Entity PrimaryEntity(SceneObject* object);
    static Entity PrimaryEntity(const Component* script);

    // An object converts only once.
    void Convert(ConversionMode mode);

    // Keeps every object at or below `root` that would convert, once activated, from doing so: for a scene that is
    // no battle.
    static void KeepFromConverting(const SceneObject& root);

private:
    friend Convertible;

    static void ConvertAll(const std::vector<Handle<EntityConverter>>& converters);
    void RunScripts(bool placedKinds) const;
    bool KeepsObject() const;

    Entity m_Entity;
    bool m_IsConverted = false;
};

} // namespace Gloamrun
