#pragma once

#include "battle/core/CellMap.h"
#include "battle/core/QuadrantData.h"

#include <limits>

namespace Engine {
class World;
}

namespace Gloamrun {

// The best target that a search has met so far.
struct FindTargetDataStruct {
    const QuadrantData* Closer = nullptr; // Its record in the quadrant map.
    // To the target's bounds in a weighted search; the squared distance to its position in the others.
    float ClosetDistance = std::numeric_limits<float>::max();
    float AtkScore = 0;

    Entity CloserEntity() const { return Closer ? Closer->Entity : Entity{}; }
    Vec3 CloserEntityPos() const { return Closer ? Closer->Pos : Vec3{}; }
    bool CloserUpdateTargetPos() const { return !Closer || Closer->UpdatePos; }
};

// Each of these searches one quadrant for an enemy of the team that beats the one in `found`. Of equals, the first
// stays. They are safe in jobs.
namespace TargetSearch {

// What a team's searches go over: its hostile map where it has one, else the whole quadrant map.
class Hostiles {
public:
    explicit Hostiles(int teamId);

    // Calls `visit(entry)` with a `HostileEntry` or, for a team without a hostile map, a `QuadrantData`.
    template <class Visitor>
    void ForEachIn(int quadrantKey, const Visitor& visit) const
    {
        if (m_Map) {
            for (const HostileEntry& entry : m_Map->At(quadrantKey))
                visit(entry);
        } else {
            for (const QuadrantData& entry : AllAt(quadrantKey))
                visit(entry);
        }
    }

    int TeamId() const { return m_TeamId; }

private:
    static std::span<const QuadrantData> AllAt(int quadrantKey);

    const CellMap<HostileEntry>* m_Map;
    int m_TeamId;
};

// Whatever is at arm's length comes before everything else, whatever its weight.
float GetTargetFinalScore(float distance, float weight);

// The highest score wins.
void FindTargetForWeight(const Hostiles& hostiles, int quadrantKey, Vec2 selfPos, FindTargetDataStruct& found);
// The nearest wins.
void FindTarget(const Hostiles& hostiles, int quadrantKey, Vec2 selfPos, FindTargetDataStruct& found);
// The nearest that is neither behind a wall nor stealthed wins.
void FindVisibleTarget(const World& world, const Hostiles& hostiles, int quadrantKey, Vec2 selfPos,
                       FindTargetDataStruct& found);

} // namespace TargetSearch

} // namespace Gloamrun
