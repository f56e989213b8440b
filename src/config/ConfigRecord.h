#pragma once

// What every header of configuration records needs. Their names and descriptions are localization keys.

#include "engine/assets/Asset.h"
#include "engine/core/OrderedMap.h"
#include "engine/data/Record.h"
#include "game/Gloamrun.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
struct Sprite;
class Template;
} // namespace Engine

namespace Gloamrun {

class Event;
using EventList = std::vector<std::shared_ptr<Event>>;

} // namespace Gloamrun
