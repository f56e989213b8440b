#pragma once

#include "config/CurrencyType.h"
#include "game/Gloamrun.h"

// The events through which jobs reward the player. See `DOTSEvent`.
namespace Gloamrun {

struct AddEnergy {
    float Energy = 0;

    void Action() const;
};

// Drops currency on the map, from where it flies to the player's purse.
struct OnCurrencyDropEvent {
    Gloamrun::CurrencyType CurrencyType{};
    int64_t Count = 0;
    Vec3 Translation{};

    void Action() const;
};

// Lays an item on the map for the player to tap, unless the player already has one.
struct OnItemRewardEvent {
    int Id = 0;
    Vec3 Position{};

    void Action() const;
};

struct Item;
struct ItemConfig;

// Runs the item's pick-up events, and gives the player `item` once they are done.
void PickUpItem(const ItemConfig& config, std::shared_ptr<const Item> item);

// What on a pick-up hears the tap. A dropped item's pick-up always has Props; a story may lay out any template.
enum class PickUpTap { Props, PropsOrListener };

// Lays the pick-up template of an item at a position. The first tap on it picks up `item`.
void LayPickUp(const ItemConfig& config, std::shared_ptr<const Item> item, Vec3 position,
               PickUpTap tap = PickUpTap::Props);

} // namespace Gloamrun
