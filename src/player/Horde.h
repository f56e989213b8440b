#pragma once

#include "engine/data/Record.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

// A zombie kind that the player owns.
struct ZombieDetailData {
    struct UpgradeCost {
        int Inspiration = 0;
        int Stardust = 0;
        bool operator==(const UpgradeCost&) const = default;
    };

    int Id = 0;
    int Level = 0;
    // Gathered towards the next level.
    int CurrentExp = 0;
    // The player has not looked at it yet.
    bool IsNew = true;
    KeptFields Kept;
    FIELDS(Id, Level, CurrentExp, IsNew, Kept)

    int NeededExp() const;
    UpgradeCost GetUpgradeCost() const;
    // It has the experience, and the player can pay.
    bool CanUpgrade() const;
    // Stays between nothing and what the next level needs.
    void AddExp(int exp);
};

// The kinds that the player takes into a battle.
struct Team {
    static constexpr int SlotCount = 6;
    static constexpr int EmptySlot = -1;

    // What the player typed; empty for a team that he has not named, which is called by its place in the language
    // that is current.
    std::string Name;
    std::vector<int> UnitIds = std::vector<int>(SlotCount, EmptySlot);
    KeptFields Kept;
    FIELDS(Name, UnitIds, Kept)

    void OnLoaded() { UnitIds.resize(SlotCount, EmptySlot); }

    // The name to show for the team at this index of the player's teams.
    std::string ShownName(int index) const;
    // Keeps a name that the player typed. One that is empty or the name that was shown leaves the team unnamed.
    void Rename(const std::string& typed, int index);
    // Whether its stored name is the one that an unnamed team at this index has in some language. Saves used to store
    // that name, translated; it is read as unnamed, which leaves the save's format as it was.
    bool HasDefaultName(int index) const;
};

} // namespace Gloamrun
