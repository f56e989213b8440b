#pragma once

#include "battle/ai/ActionHub.h"
#include "engine/entities/CommandBuffer.h"

namespace Gloamrun::DOTSExtension {

// Swaps a unit's action for the default value of another, and has planning start afresh from there.
template <class From, class To>
void NextAction(CommandBuffer& commands, Entity unit)
{
    commands.Remove<From>(unit);
    commands.Add<To>(unit);
    commands.Set(unit, ActionHub{.CurrentActionComponentType = ComponentType::Of<To>()});
}

} // namespace Gloamrun::DOTSExtension
