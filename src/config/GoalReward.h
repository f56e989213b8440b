#pragma once

#include "config/CurrencyType.h"
#include "config/DrawIdeaPerson.h"
#include "engine/data/Codecs.h"
#include "game/Gloamrun.h"

#include <variant>

namespace Gloamrun {

// An amount of a currency. It serves as a price too.
struct CurrencyReward {
    CurrencyType Type{};
    int64_t Count = 0;
    KeptFields Kept;
    FIELDS(Type, Count, Kept)

    std::string GetDesc() const;
    bool operator==(const CurrencyReward&) const = default;
};

struct SoulFragmentReward {
    DrawIdeaPerson Type{};
    int64_t Count = 0;
    KeptFields Kept;
    FIELDS(Type, Count, Kept)

    bool operator==(const SoulFragmentReward&) const = default;
};

struct ZombieExpReward {
    int ZombieId = 0;
    int Value = 0;
    KeptFields Kept;
    FIELDS(ZombieId, Value, Kept)

    bool operator==(const ZombieExpReward&) const = default;
};

NAMED_ENUM(GoalRewardType, Currency, UnlockZombie, Skill, Item, SoulFragment, ZombieExp);

// The one reward record of the whole game: {"Type": "Skill", "Para": 3}. A copy shares nothing with its original.
struct GoalReward {
    // The number is the id of a unit, a skill or an item.
    using Parameter = std::variant<std::monostate, CurrencyReward, int, SoulFragmentReward, ZombieExpReward>;

    GoalRewardType Type{};
    Parameter Para = CurrencyReward{};
    KeptFields Kept;
    FIELDS(Type, Kept)

    static GoalReward GetGoalReward(int zombieId, int exp);
    static GoalReward GetGoalReward(CurrencyType type, int64_t count);

    void ResetPara();
    // Null unless the reward is of that kind and has its parameter.
    const CurrencyReward* AsCurrency() const;

    GoalReward Clone() const { return *this; }
    // Scales an amount, rounding toward zero. Unlocks stay as they are.
    void Ratio(float ratio);

    // In the player's language; empty for an unknown id or a parameter of the wrong kind.
    std::string GetRewardDesc() const { return GetRewardDesc(Type, Para); }
    static std::string GetRewardDesc(GoalRewardType type, const Parameter& para);

    // Pays the reward at once and tells whether the player got anything.
    bool Grant() const;

    bool operator==(const GoalReward&) const = default;
};

} // namespace Gloamrun

namespace Engine {
DECLARE_CODEC(Gloamrun::GoalReward);
}
