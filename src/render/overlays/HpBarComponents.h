#pragma once

#include "engine/data/Record.h"
#include "engine/entities/Entity.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

// Asks for a bar over a placed object.
struct NeedHpBar {
    Vec3 HeadPos{};
    float Scale = 0; // The bar's width factor.

    FIELDS(HeadPos, Scale)
};

// On a unit: the frame of its bar.
struct LinkHpBar {
    Engine::Entity Entity;
};

struct HpBarData {
    Entity UnitEntity;
};

struct HpBarFillData {
    Entity UnitEntity;
};

} // namespace Gloamrun
