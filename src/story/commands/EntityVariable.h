#pragma once

#include "engine/entities/Entity.h"
#include "engine/flowchart/Flowchart.h"

namespace Gloamrun {

// A flowchart's name for a unit placed on the level map, written {"Entity": "Map/Units/Warden"}. It stands for the
// battle entity made from that object, which is null before the battle and after the unit is gone.
class EntityVariable : public TypedVariable<SceneReference> {};

// A field that names a placed unit, or "@Name" for an entity variable.
struct EntityData : FlowValue<SceneReference> {
    Entity Value(const Flowchart& chart) const;
};

} // namespace Gloamrun

namespace Engine {
template <>
struct Codec<Gloamrun::EntityData> : Codec<FlowValue<SceneReference>> {
};
} // namespace Engine
