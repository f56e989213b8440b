/*
 * Turns the hits left on living units into lost health, and into all that follows from it:
 * leeching, counterattacks, blood, currency, calls for help and death. `HurtUnits` runs one
 * parallel job per frame over units with hits, which writes to the command buffer and to queues
 * that several threads can push to. Once the job is over, the main thread moves the calls for help
 * into a map keyed by quadrant and builds it.
 */
#include "battle/ai/Evaluators.h"
#include "battle/combat/Buffs.h"
#include "battle/core/DamageSystem.h"
#include "battle/core/DeathComponents.h"
#include "battle/core/MapSystem.h"
#include "battle/core/PlayerStat.h"
#include "battle/core/QuadrantSystem.h"
#include "battle/core/UserDataModifySystem.h"
#include "battle/movement/AStartPathSystem.h"
#include "engine/entities/Transforms.h"
#include "engine/entities/World.h"
#include "framework/utility/DOTSExtension.h"
#include "render/audio/AudioTags.h"
#include "render/overlays/BubbleSystem.h"
#include "render/particles/SpriteSheetParticleSystem.h"

namespace Gloamrun {
namespace {

constexpr Vec3 InFront{0, 0, -0.01f};

// A chase that has lasted this long and is still this far from its end, in path cost, is given up for an attacker.
constexpr float LongChaseSeconds = 5;
constexpr int FarPathCost = 24;

constexpr int BleedingPercent = 80;
constexpr float AlwaysBleedingShare = 0.5f;
constexpr int FewestDrops = 3;
constexpr int DropsOfDeath = 6;

constexpr float OffensivePerHit = 0.5f;
constexpr int HitFramesBetweenCalls = 30;
constexpr float CallBubbleSeconds = 3;

// What the player earns from wounds and deaths, at this frame's rates.
class Spoils {
public:
    // The rates are read when the object is made, before the job starts, so the jobs share fixed
    // numbers and only push amounts.
    explicit Spoils(World& world) : m_Bridge(world.System<UserDataModifySystem>()) {}

    void ForHumanWound(float lostHealth) const { Gain(CurrencyType::Blood, lostHealth * m_BloodPerHealth); }

    void ForDeath(const UnitData& unit) const
    {
        if (unit.UnitType == UnitType::Human) {
            Gain(CurrencyType::Brain, m_BrainPerKill);
            Gain(CurrencyType::Energy, m_EnergyPerKill);
        } else {
            // Any unit that is not human refunds a share of its energy cost. A cost of 50 at a
            // share of 0.2 gives back 10.
            Gain(CurrencyType::Energy, unit.EnergyCost * m_RefundShare);
        }
    }

private:
    void Gain(CurrencyType type, float amount) const { m_Bridge.GetCurrencyTypeParallelWriter(type).Push(amount); }

    UserDataModifySystem& m_Bridge;
    float m_BloodPerHealth = PlayerStat(StatType::DrawBloodIncrease);
    float m_BrainPerKill = PlayerStat(StatType::DrawBrainIncrease);
    float m_EnergyPerKill = PlayerStat(StatType::CollectEnergyByKill);
    float m_RefundShare = PlayerStat(StatType::EnergyRecycle);
};

struct Wound {
    float LostHealth = 0; // No more than there was.
    bool IsGrave = false;
    bool AnyMissed = false;
};

// Attackers leech from all the damage that they deal, beyond the victim's health too.
Wound TakeHits(CommandBuffer& commands, Value& hp, const Buffer<DamageEvent>& hits, float defense, JobRandom& random)
{
    Wound wound;
    const float before = hp.CurrentValue;
    for (const DamageEvent& hit : hits) {
        if (random.NextFloat() < hit.MissProbability) {
            wound.AnyMissed = true;
            continue;
        }
        // Defence is a share, and a negative one adds damage. At -0.5 a hit of 20 costs 30, and a
        // leech share of 0.1 then heals the attacker by 3.
        const float damage = hit.Damage * (1 - defense);
        hp.CurrentValue -= damage;
        if (hit.LeechLife * damage > 0 && hit.Attacker)
            commands.Append(hit.Attacker, RestoreHpEvent{hit.LeechLife * damage});
    }
    // Health may fall below zero, but the loss is held between zero and what there was. A unit at
    // 25 that takes 30 lost 25, so overkill earns no extra blood.
    wound.LostHealth = std::max(0.0f, std::min(before - hp.CurrentValue, before));
    // A unit that had no health left cannot lose a share of it.
    wound.IsGrave = before > 0 && wound.LostHealth >= before * AlwaysBleedingShare;
    return wound;
}

bool IsAttackingInVain(const World& world, Entity unit, Vec2 position)
{
    const auto* action = world.Find<AttackAction>(unit);
    if (!action)
        return false;
    // A target that cannot lose health is given up at once, however short the fight has been.
    if (world.Has<LockHp>(action->Target))
        return true;
    return action->FocusTime > LongChaseSeconds && action->AttackStatus == AttackStatus::MoveToTarget &&
           AStartPathSystem::CalcHCost(MapSystem::PathFindingGrid.GetXY(position), action->Pos) > FarPathCost;
}

// Angers a human who was hit, and tells whether it is time to cry out again.
bool Provoke(UnitData& human)
{
    human.Offensive += OffensivePerHit;
    const bool calls = human.CoolTimeForCallHelp <= 0;
    // The count goes down once per frame with hits, not with time. After a call it stands at 30,
    // the next 30 such frames are silent, and the one after them calls again.
    human.CoolTimeForCallHelp = calls ? HitFramesBetweenCalls : human.CoolTimeForCallHelp - 1;
    return calls;
}

void Kill(CommandBuffer& commands, Entity entity, UnitData& unit)
{
    unit.SwitchAnim(UnitAnimType::Dead);
    // `Dead` keeps the unit out of this query from then on, so its death is rewarded once.
    commands.Add<Dead>(entity);
    commands.Spawn(AudioData{}, FallDown{});
}

} // namespace

void DamageSystem::Counterattack(World& world, Entity unit, const DamageEvent& lastEvent)
{
    // The component is copied and set through the command buffer, since this is called from within
    // a parallel job. A unit without an `AttackEvaluate` is left as it is.
    if (const auto* current = world.Find<AttackEvaluate>(unit)) {
        AttackEvaluate evaluate = *current;
        evaluate.Target = lastEvent.Attacker;
        world.Commands().Set(unit, evaluate);
    }
}

void DamageSystem::HurtUnits(World& world)
{
    const Spoils spoils(world);
    auto& particles = world.System<SpriteSheetParticleSystem>().GetCreateParticleNativeQueue();
    auto& bubbles = world.System<BubbleSystem>().GetCreateBubbleNativeQueue();

    // The job's generator steps once for each unit that was hit, which then has a generator of its own for its hits,
    // and it decides the bleeding.
    const auto hurt = [&](JobRandom& job, QueryRow row, UnitData& unit, HPData& health, Buffer<DamageEvent>& hits,
                          const DefenseData& defense, const PositionData& position) {
        if (hits.empty())
            return;
        JobRandom random = job.ForIndex(row.Index);
        job.Next();
        const Wound wound = TakeHits(world.Commands(), health.Hp, hits, defense.Value, random);
        if (wound.AnyMissed)
            particles.Push({.Id = SpriteSheetParticleValue::MissTip, .Position = position.Value + InFront});
        // This has to come before the buffer is cleared, because the latest hit names the attacker
        // to turn on. That hit counts even if it missed.
        if (IsAttackingInVain(world, row.Entity, position.Value))
            Counterattack(world, row.Entity, hits.back());
        hits.clear();

        // The chance is rolled first, even for a grave wound, which bleeds whatever the roll says.
        if (QuorvexFramework::DOTSExtension::IntProbability(job, BleedingPercent) || wound.IsGrave)
            m_OnSpawnBloodEvents.Push({position.Value, job.NextInt(FewestDrops, DropsOfDeath)});
        if (unit.UnitType == UnitType::Human) {
            spoils.ForHumanWound(wound.LostHealth);
            if (Provoke(unit)) {
                m_CallsForHelp.Push({row.Entity, position.Value});
                bubbles.Push({row.Entity, Emoji::help, CallBubbleSeconds});
            }
        }
        // Checked after the wound is paid for, so a human who dies yields blood for the last wound
        // as well as the reward for the death. The full burst of drops comes on top of any
        // bleeding above.
        if (health.Hp.CurrentValue <= 0) {
            Kill(world.Commands(), row.Entity, unit);
            spoils.ForDeath(unit);
            m_OnSpawnBloodEvents.Push({position.Value, DropsOfDeath});
        }
    };
    world.Query<UnitData, HPData, Buffer<DamageEvent>, const DefenseData, const PositionData>()
        .None<Dead>()
        .ForEachParallelCarrying(RandomForJob(), hurt);

    m_CallsForHelp.Drain([](const CallForHelp& call) {
        CallForHelpMultiHashMap.Add(QuadrantSystem::GetQuadrantPosHashMapKey(call.WorldPos), call);
    });
    // Built once, after the last call has been added.
    CallForHelpMultiHashMap.Build();
}

} // namespace Gloamrun
