/*
 * Keeps the state of a boss with several skills as plain data, with a few small rules built in. A
 * SilentLadySkillData gathers waiting time until its skill becomes usable, and GetCanUseSkill
 * picks the first usable one in a fixed order. The empty types carry no data, so their presence is
 * all they tell.
 */
#pragma once

#include "engine/data/Record.h"
#include "engine/entities/Entity.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

enum class SilentLadySkill { None, AreaSilent, AbilityCapture, BarrierProjection, RulingGlow, EnergyStagnation };

struct SilentLadySkillData {
    int Weight = 0;
    float ColdDown = 0;
    float RestoreDurable = 0; // What the statue regains when the skill is cast.
    float CurrentWaitTime = 0;
    bool IsCanUse = false;
    bool IsUsingState = false;

    FIELDS(Weight, ColdDown, RestoreDurable, CurrentWaitTime, IsCanUse, IsUsingState)

    void AddWaitTime(float seconds)
    {
        CurrentWaitTime += seconds;
        // Time beyond ColdDown is dropped: with a ColdDown of 10, 9.9 plus 0.2 leaves 0, not 0.1.
        // IsCanUse then stays set until SetSkillUseState clears it.
        if (CurrentWaitTime >= ColdDown) {
            CurrentWaitTime = 0;
            IsCanUse = true;
        }
    }

    // Leaves CurrentWaitTime and IsUsingState as they are, so time already gathered still counts.
    void SetSkillUseState(bool canUse) { IsCanUse = canUse; }
};

struct SilentLady {
    Int2 NormalAtkCount{}; // The least and the most attacks between two skills.
    int EnterAtkCount = 0; // The attacks needed for the next skill.
    int CurrentAtkCount = 0;
    bool IsDefenseCoverStage = false; // The statue has fallen.
    float DefenseCoverCurrentTime = 0;
    SilentLadySkillData AreaSilent{};
    SilentLadySkillData AbilityCapture{};
    float AbilityCaptureCurrentTime = 0;
    SilentLadySkillData BarrierProjection{};
    SilentLadySkillData RulingGlow{};
    float RulingGlowCurrentTime = 0;
    float EnergyStagnationCurrentTime = 0;

    FIELDS(NormalAtkCount, EnterAtkCount, CurrentAtkCount, IsDefenseCoverStage, DefenseCoverCurrentTime, AreaSilent,
           AbilityCapture, AbilityCaptureCurrentTime, BarrierProjection, RulingGlow, RulingGlowCurrentTime,
           EnergyStagnationCurrentTime)

    SilentLadySkill GetCanUseSkill() const
    {
        // The order is a ranking: if AreaSilent and RulingGlow are both usable, AreaSilent wins.
        // IsUsingState and the attack counts are not looked at, and EnergyStagnation, which has no
        // SilentLadySkillData, is not returned.
        if (AreaSilent.IsCanUse)
            return SilentLadySkill::AreaSilent;
        if (AbilityCapture.IsCanUse)
            return SilentLadySkill::AbilityCapture;
        if (BarrierProjection.IsCanUse)
            return SilentLadySkill::BarrierProjection;
        return RulingGlow.IsCanUse ? SilentLadySkill::RulingGlow : SilentLadySkill::None;
    }
};

struct SilentLadyInitState {};
struct SilentLadyRestoreCoverState {};
struct FirstHpDownFifteen {};
struct AGradeBurst {};

// A cast in progress.
struct UseAreaSilentSkill {};
struct UseAbilityCaptureSkill {};
struct UseBarrierProjectionSkill {};
struct UseRulingGlowSkill {};
struct UseEnergyStagnationSkill {};

// What her skills leave on the map.

struct AreaSilentCheckDamage {
    float CurrentTime = 0;
    int MaxKillZombieCount = 0;
};

struct EnergyStagnationCheckDamage {
    float CurrentTime = 0;
};

struct BarrierProjectionData {
    Entity NodeEntity;
    Vec3 TargetPos{};
};

} // namespace Gloamrun
