#pragma once

#include "engine/entities/Entity.h"
#include "framework/core/QuorvexFrameworkComponent.h"
#include "game/Gloamrun.h"

namespace Engine {
class World;
}

namespace Gloamrun {

// Knows what a static unit is made of: the remains that a destroyed building or prop leaves behind.
class EntityComponent : public QuorvexFrameworkComponent {
public:
    // With every component at its default. Not for use inside a job.
    static Entity CreateStaticUnit(World& world);
};

} // namespace Gloamrun
