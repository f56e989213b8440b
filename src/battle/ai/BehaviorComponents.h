#pragma once

#include "engine/core/NamedEnum.h"
#include "engine/entities/Entity.h"
#include "game/Gloamrun.h"

#include <string>

namespace Gloamrun {

// A behaviour chain is a scripted walk. Each element is an entity with `BehaviorTypeData` and the data of its type,
// which names the neighbouring elements (null at the ends) and their world points.

NAMED_ENUM(BehaviorType, Idle, Chat, ForceTranslation, Exit);

struct BehaviorTypeData {
    BehaviorType Value{};
};

struct IdleBehaviorData {
    float Time = 0; // Seconds to stay.
    Entity NextBehavior;
    Vec2 NextPoint{};
    Entity LastBehavior;
    Vec2 LastPoint{};
};

struct ChatBehaviorData {
    std::string Content;
    Entity NextBehavior;
    Vec2 NextPoint{};
    Entity LastBehavior;
    Vec2 LastPoint{};
};

struct ForceTranslationBehaviorData {
    Entity NextBehavior;
    Vec2 NextPoint{};
    Entity LastBehavior;
    Vec2 LastPoint{};
};

struct ExitBehaviorData {
    Entity NextBehavior;
    Vec2 NextPoint{};
    Entity LastBehavior;
    Vec2 LastPoint{};
};

// On the object that groups a chain's elements.
struct BehaviorChainData {};

} // namespace Gloamrun
