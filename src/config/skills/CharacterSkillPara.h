/*
 * Holds the numbers of each kind of character skill at one level. An upgrade entry of a skill
 * points to one of these records through the base type, and the skill's description asks it for
 * texts with `GetPara`, or with `Compare` when there is a next level, and then colours them. The
 * base versions give no texts, so a kind that has something to show overrides them.
 */
#pragma once

#include "battle/core/Value.h"
#include "engine/data/Record.h"
#include "game/Gloamrun.h"

#include <string>
#include <vector>

namespace Gloamrun {

// The numbers of a character skill at some level.
struct CharacterSkillPara : Record {
    using Texts = std::vector<std::string>;

    // The values for the placeholders of the skill's texts.
    virtual Texts GetPara() const { return {}; }
    // The same, showing what the next level changes.
    virtual Texts Compare(const CharacterSkillPara& /*next*/) const { return {}; }

    // Puts each text in a colour tag, in place, so the list can go straight into the skill's
    // format.
    static Texts AppendColor(Texts texts);
};

struct AddEnergyPara : CharacterSkillPara {
    int IncreaseEnergy = 0;
    FIELDS(IncreaseEnergy)

    Texts GetPara() const override;
    // `next` has to be an `AddEnergyPara` too, or the result is empty.
    Texts Compare(const CharacterSkillPara& next) const override;
};

struct FanaticPara : CharacterSkillPara {
    float Radius = 0;
    // Only its constant part appears in the texts.
    FixValue SprintFixValue;
    // Only its ratio appears in the texts, formatted as a percentage.
    FixValue AdjustAttackIntervalFixValue;
    float Duration = 0;
    FIELDS(Radius, SprintFixValue, AdjustAttackIntervalFixValue, Duration)

    Texts GetPara() const override;
};

struct ThunderAreaPara : CharacterSkillPara {
    // A whole number here, unlike the radii of the other kinds, which are floats.
    int Radius = 0;
    float ThunderDamage = 0;
    float AreaLifeTime = 0;
    float AreaAtk = 0;
    // The one value of this kind that `GetPara` leaves out.
    float AreaAtkInterval = 0;
    float AtkBurstProbability = 0;
    float AreaBurstAtk = 0;
    int MaxBurstNumber = 0;
    // This is the order of the fields. The placeholders follow the order in `GetPara`, which
    // differs.
    FIELDS(Radius, ThunderDamage, AreaLifeTime, AreaAtk, AreaAtkInterval, AtkBurstProbability, AreaBurstAtk,
           MaxBurstNumber)

    Texts GetPara() const override;
};

// The seven values fill placeholders 0 to 6 in the order of the fields.
struct TemporaryArmorPara : CharacterSkillPara {
    float Radius = 0;
    float Damage = 0;
    int MaxBenefitZombieNumber = 0;
    float BaseAddDefenseHpProportion = 0;
    float MaxDefenseHpProportion = 0;
    float EnemyNumberEffectAddHpProportion = 0;
    float MaxEnemyEffectAddHpProportion = 0;
    FIELDS(Radius, Damage, MaxBenefitZombieNumber, BaseAddDefenseHpProportion, MaxDefenseHpProportion,
           EnemyNumberEffectAddHpProportion, MaxEnemyEffectAddHpProportion)

    Texts GetPara() const override;
};

// All six values are shown, in the order of the fields, so `DeliveryNumber` is placeholder 2.
struct DeliveryPara : CharacterSkillPara {
    float Radius = 0;
    float MaxRadius = 0;
    int DeliveryNumber = 0;
    float WaitSelectTargetPosTime = 0;
    float TargetPosRadius = 0;
    float DeliveryTime = 0;
    FIELDS(Radius, MaxRadius, DeliveryNumber, WaitSelectTargetPosTime, TargetPosRadius, DeliveryTime)

    Texts GetPara() const override;
};

struct EntangleResentSoulPara : CharacterSkillPara {
    // A fraction, shown with two decimals.
    float DamageEnemyHpProportion = 0;
    float DamageContinueTime = 0;
    FIELDS(DamageEnemyHpProportion, DamageContinueTime)

    Texts GetPara() const override;
};

// It has the same field as `ShareOfBloodPara`, but that one fixes its text to one decimal and this
// one does not.
struct MoveToTargetPara : CharacterSkillPara {
    float Radius = 0;
    FIELDS(Radius)

    Texts GetPara() const override;
};

struct ShareOfBloodPara : CharacterSkillPara {
    float Radius = 0;
    FIELDS(Radius)

    Texts GetPara() const override;
};

} // namespace Gloamrun
