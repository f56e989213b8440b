/*
 * Registers both item records, since a player's list can hold either.
 */
#include "player/Item.h"

#include "engine/data/Fields.h"

namespace Gloamrun {

REGISTER_TYPES(Item, UniqueItem);

} // namespace Gloamrun
