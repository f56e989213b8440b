#pragma once

#include "engine/data/Record.h"
#include "engine/entities/Entity.h"
#include "game/Gloamrun.h"

namespace Engine {
class EntityStore;
}

namespace Gloamrun {

// A special behaviour as data: it puts its component on a unit that is being made. Data names a kind by the name
// that UnitLogicVariable.cpp registers.
struct UnitLogicVariableBase : Record {
    virtual void AddComponent(EntityStore& entities, Entity entity) const = 0;
};

// The same for a buff, on a unit or on the entity that hands out a weapon's buffs.
struct BuffVariableBase : Record {
    virtual void AddComponent(EntityStore& entities, Entity entity) const = 0;
};

} // namespace Gloamrun
