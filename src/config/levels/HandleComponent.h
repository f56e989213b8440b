#pragma once

#include "engine/data/Record.h"
#include "engine/entities/Entity.h"
#include "game/Gloamrun.h"

#include <memory>

namespace Engine {
class World;
}

namespace Gloamrun {

// Something that a goal's result can put on an entity or take off it. Data names a kind by the name that
// HandleComponent.cpp registers. An entity that lacks what a kind needs is skipped.
struct ComponentData : Record {
    virtual void Add(World& world, Entity entity) const = 0;
    virtual void Remove(World& /*world*/, Entity /*entity*/) const {}
};

NAMED_ENUM(HandleType, Add, Remove);

struct HandleComponent {
    Gloamrun::HandleType HandleType{};
    std::shared_ptr<Gloamrun::ComponentData> ComponentData;
    FIELDS(HandleType, ComponentData)

    // Takes effect at once, so not in a job.
    void Invoke(World& world, Entity entity) const;
};

} // namespace Gloamrun
