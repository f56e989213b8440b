/*
 * Plain data for what an entity yields on its destruction, kept in two separate buffers, one for
 * currency and one for items.
 */
#pragma once

#include "config/CurrencyType.h"
#include "engine/data/Record.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

struct CurrencyRewardData {
    CurrencyType Type{};
    int64_t Count = 0;

    FIELDS(Type, Count)
};

struct ItemRewardData {
    int Id = 0;
    bool UseCustomPosition = false;
    Vec3 CustomPosition{};
    float Probability = 0;

    FIELDS(Id, UseCustomPosition, CustomPosition, Probability)
};

// What the player gains when the entity is destroyed.
struct DestroyRewardData {
    static constexpr bool IsBufferElement = true;

    CurrencyRewardData Value{};

    FIELDS(Value)
};

// Being a buffer element, it can occur several times on one entity, each with its own probability.
struct DestroyRewardItem {
    static constexpr bool IsBufferElement = true;

    ItemRewardData Value{};

    FIELDS(Value)
};

} // namespace Gloamrun
