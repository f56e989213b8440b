#pragma once

#include "battle/core/DOTSEvent.h"
#include "units/bosses/SilentLadyHudEffects.h"
#include "units/frame/AbilitySystem.h"

namespace Gloamrun {

struct LadyDefenseCover;

// The silent lady casts one of four skills after every few attacks. She draws on a statue, which the horde weakens by
// breaking the nodes around her; once it has fallen, her skills do nothing but mend her cover.
class SilentLadyUnitSystem final : public AbilitySystem {
public:
    explicit SilentLadyUnitSystem(World& world);

private:
    void Act(World& world, float deltaTime) override;
    void Prepare(World& world);
    void Fight(World& world, float deltaTime);
    void HealCover(World& world, const LadyDefenseCover& cover, float leastShare, float mostShare);

    // SilentLadySkills.cpp
    template <class Tag, class Function>
    void RunSkill(World& world, SilentLadySkillData SilentLady::*skill, float SilentLady::*timer, const Function& step);
    void RunSkills(World& world);

    // SilentLadyStatue.cpp
    static void UnlockNode(World& world, Entity node);
    void GradeStatue(World& world);
    static void RunEnergyStagnation(World& world, float deltaTime);
    static void BurstNodes(World& world);
    static void ChangeTeams(World& world);
    static void DrainStatue(World& world);

    DOTSEvent<DoMainTheadThing> m_HudEvents;
};

} // namespace Gloamrun
