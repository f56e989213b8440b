#pragma once

#include "battle/core/Value.h"
#include "config/UnitType.h"
#include "engine/data/Record.h"
#include "engine/entities/Entity.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

// Also the index of the animation in a unit's animator.
enum class UnitAnimType { Idle, Move, Attack, Dead, CustomSkill0, CustomSkill1, CustomSkill2 };

struct UnitData {
    Gloamrun::UnitType UnitType{};
    float BehaviourHoldingTime = 0;
    float Offensive = 0;         // How ready a human is to start a fight.
    int CoolTimeForCallHelp = 0; // Frames with a hit until it may call again.
    Gloamrun::UnitAnimType UnitAnimType{};
    bool NeedPlayAnim = false;
    float EnergyCost = 0;

    // Asks for an animation. Every attack starts its animation anew, and the dead stay as they are.
    void SwitchAnim(Gloamrun::UnitAnimType anim, bool force = false)
    {
        if (UnitAnimType == UnitAnimType::Dead)
            return;
        if (force || anim != UnitAnimType || anim == UnitAnimType::Attack)
            NeedPlayAnim = true;
        UnitAnimType = anim;
    }
};

// Every unit has exactly one of these two.
struct ZombieData {};
struct HumanData {};

// One of the team ids of `Constant`.
struct TeamId {
    int Value = 0;

    FIELDS(Value)

    bool IsSame(int value) const { return Value == value; }
};

struct HPData {
    Value Hp{};

    FIELDS(Hp)

    bool operator==(const HPData&) const = default;
};

struct AttackData {
    int BasicAtk = 0;
    int WeaponAtk = 0;
    float CurrentAttackTime = 0; // Seconds since the last strike.
    float BasicAttackInterval = 0;
    float WeaponAttackInterval = 0;
    FixValue AttackIntervalFixValue{};
    float BasicAttackDistance = 0;
    float WeaponAttackDistance = 0;
    float AttackRepulseForce = 0;
    float LeechLife = 0; // The share of the damage dealt that heals the attacker.
    Entity LastTarget;

    AttackData() = default;
    AttackData(int basicAtk, float basicAttackInterval, float attackDistance, float attackRepulseForce)
        : BasicAtk(basicAtk),
          BasicAttackInterval(basicAttackInterval),
          BasicAttackDistance(attackDistance),
          AttackRepulseForce(attackRepulseForce)
    {
    }

    int Atk() const { return BasicAtk + WeaponAtk; }
    float AttackDistance() const { return WeaponAttackDistance != 0 ? WeaponAttackDistance : BasicAttackDistance; }
    float AttackInterval() const
    {
        const float interval = WeaponAttackInterval != 0 ? WeaponAttackInterval : BasicAttackInterval;
        return AttackIntervalFixValue.Constant + interval / (1 + AttackIntervalFixValue.Ratio);
    }

    // The first strike at a new target comes almost at once.
    void SetWantToAttack(Entity target)
    {
        if (target != LastTarget)
            PrimeStrike();
    }
    void PrimeStrike()
    {
        constexpr float FirstStrikeDelay = 0.01f;
        CurrentAttackTime = AttackInterval() - FirstStrikeDelay;
    }
};

// Damage taken is multiplied by 1 - `Value`.
struct DefenseData {
    float Value = 0;
};

struct SpeedData {
    Gloamrun::Value BasicValue{};
    Gloamrun::FixValue FixValue{};
    Vec3 LastTranslation{};  // The position at the end of the last frame.
    Vec3 Last2Translation{}; // And of the frame before.
    float SpeedTest = 0;     // The measured speed.

    FIELDS(BasicValue, FixValue, LastTranslation, Last2Translation, SpeedTest)

    SpeedData() = default;
    SpeedData(float basicValue, Vec3 lastTranslation) : BasicValue(basicValue), LastTranslation(lastTranslation) {}

    float Value() const { return FixValue.Constant + BasicValue.CurrentValue * (1 + FixValue.Ratio); }
};

enum class BoundsType { Circle, Box };

// The footprint that distances are measured to.
struct BoundsData {
    Gloamrun::BoundsType BoundsType{};
    float Radius = 0;
    Vec2 Size{};
    Vec2 Pivot{}; // Where in a box the position lies, from its lower left corner, 0 to 1.
};

struct BoneData {
    Vec3 HeadPos{};
    Vec3 LeftHandPos{};
    Vec3 RightHandPos{};

    FIELDS(HeadPos, LeftHandPos, RightHandPos)
};

struct OutOfBattleData {
    float Time = 0; // Seconds since the zombie last attacked or was hit.
    bool IsOut = false;
};

struct RestoreHpData {
    float RestoreValue = 0; // Health regained in a second.
};

} // namespace Gloamrun
