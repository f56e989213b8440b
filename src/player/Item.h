#pragma once

#include "engine/data/Record.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

// A stack of items that the player owns.
struct Item : Record {
    int Id = 0;
    int Count = 0;
    KeptFields Kept;
    FIELDS(Id, Count, Kept)

    Item() = default;
    Item(int id, int count) : Id(id), Count(count) {}

    virtual bool IsUsed() const { return false; }
    // The caller makes sure that there are enough.
    virtual void Use(int count) { Count -= count; }
};

// An item that is marked by use and not used up.
struct UniqueItem : Item {
    bool IsUse = false;
    FIELDS_AFTER(Item, IsUse)

    using Item::Item;

    bool IsUsed() const override { return IsUse; }
    void Use(int count) override { IsUse = count > 0; }
};

} // namespace Gloamrun
