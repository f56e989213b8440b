#pragma once

#include "engine/core/NamedEnum.h"
#include "engine/entities/Entity.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

// The silent lady is shielded by a statue, which weakens as the nodes around it are destroyed.

enum class StatueDurableGrade { PerfectState, InstabilityState, CrisisState };

struct LadyProtectedStatue {
    Entity StatueEntity;
    float StatueDurable = 0;
    Gloamrun::StatueDurableGrade StatueDurableGrade{};
    bool IsFirstDurableTwentyFive = false;
    bool IsFirstDurableFifteen = false;
};

struct LadyDefenseCover {
    Entity CoverEntity;
};

NAMED_ENUM(NodeGrade, S, A, B, C);

// On the lady: one of her nodes.
struct LadyExistenceNode {
    static constexpr bool IsBufferElement = true;

    Entity NodeEntity;
    Gloamrun::NodeGrade NodeGrade{};
    bool IsUnLock = false; // It can be hurt from the start.
    bool IsBroken = false;
    float ReduceDurable = 0;
};

// On the lady: what a destroyed node costs the statue.
struct ReduceSilentStatueDurable {
    static constexpr bool IsBufferElement = true;

    float ReduceDurable = 0;
};

// On the lady: a piece of her scenery.
struct LadySceneMaterials {
    static constexpr bool IsBufferElement = true;

    Entity Value;
};

// On a node.
struct LadyExistenceNodeTag {
    Entity ParentEntity; // The lady.
    float ReduceDurable = 0;
};

struct BarrierMakeNodeInvincible {
    float CurrentTime = 0;
};

// Asks for a node to change teams.
struct SetTeamId {
    int TeamId = 0;
};

} // namespace Gloamrun
