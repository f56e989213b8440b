#pragma once

#include "battle/combat/BuffSystem.h"
#include "battle/core/CellMap.h"

namespace Gloamrun {

// Buffs.h says what each buff does. The bodies are in the files named below.

// The damage system gives this one its effect.
class LockHpBuffSystem final : public BuffSystem<LockHp> {
    void UpdateBuff(World&) override {}
};

// StatBuffs.cpp

class SlowDownBuffSystem final : public BuffSystem<SlowDown> {
    void UpdateBuff(World& world) override;
};

class SprintBuffSystem final : public BuffSystem<Sprint> {
    void UpdateBuff(World& world) override;
};

class AdjustAttackIntervalBuffSystem final : public BuffSystem<AdjustAttackInterval> {
    void UpdateBuff(World& world) override;
};

// SightBuffs.cpp

class StealthBuffSystem final : public BuffSystem<Stealth> {
    void UpdateBuff(World& world) override;
};

class BlindingBuffSystem final : public BuffSystem<Blinding> {
    void UpdateBuff(World& world) override;
};

// HealingBuffs.cpp

class AbsorbZombieBuffSystem final : public BuffSystem<AbsorbZombie> {
    void UpdateBuff(World& world) override;
};

class AbsorbDeadBodyBuffSystem final : public BuffSystem<AbsorbDeadBody> {
    void UpdateBuff(World& world) override;

    CellMap<int> m_TeamsOfBodies;
};

// HurtingBuffs.cpp

class PoisonBuffSystem final : public BuffSystem<Poison> {
    void UpdateBuff(World& world) override;
};

class OnFireBuffSystem final : public BuffSystem<OnFire> {
    void UpdateBuff(World& world) override;
};

class ElectricShockBuffSystem final : public BuffSystem<ElectricShock> {
    void UpdateBuff(World& world) override;
};

// ControlBuffs.cpp

class DizzinessBuffSystem final : public BuffSystem<Dizziness> {
    void UpdateBuff(World& world) override;
};

class SOTRestraintBuffSystem final : public BuffSystem<SOTRestraint> {
    void UpdateBuff(World& world) override;
};

// Empties the creators' lists before this frame's hits are played back into them, so each hit is handed out once.
class EndBuffSystem final : public EntitySystem {
    void Update(World& world) override
    {
        world.Query<Buffer<ActingOnEntityBuffer>>().ForEach([](Buffer<ActingOnEntityBuffer>& hits) { hits.clear(); });
    }
};

} // namespace Gloamrun
