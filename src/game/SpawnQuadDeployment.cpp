// The rules of a deployment.

#include "battle/core/LevelSystem.h"
#include "battle/core/MapSystem.h"
#include "battle/core/QuadrantSystem.h"
#include "battle/core/RewardEvents.h"
#include "config/ConfigComponent.h"
#include "config/Constant.h"
#include "config/units/UnitDatabase.h"
#include "engine/entities/JobRandom.h"
#include "engine/gfx/Camera.h"
#include "engine/host/Seeds.h"
#include "framework/audio/AudioComponent.h"
#include "framework/utility/Random.h"
#include "game/CenterControlComponent.h"
#include "game/DeploymentRefusals.h"
#include "game/EffectComponent.h"
#include "game/SpawnQuad.h"
#include "game/SpawnTipComponent.h"
#include "levels/goals/GoalComponent.h"
#include "meta/team/UnitSlot.h"
#include "player/UserData.h"
#include "ui/core/Screens.h"

namespace Gloamrun {
namespace {

using namespace Refusals;

// Largest offset on each axis from the tapped point, so that the units of a batch do not all stand
// on one spot.
constexpr float Scatter = 0.1f;
// The check uses <=, so 10 kills are still too few and the 11th is the first that allows a drop.
constexpr int KillsBeforeInspiration = 10;
// Compared with AlreadyGet of the goal, which outlives a single deployment.
constexpr int MostInspirationDrops = 2;
constexpr int InspirationPercent = 10;

// Gives null for an id that the database does not know. Both callers test for it: SpawnZombie
// gives up, KindToPlace falls back to the slot's own kind.
const UnitDataConfig* FindKind(int unitId)
{
    return Game::Config->Get<UnitDatabase>()->FindUnit(unitId);
}

// One attempt to deploy a slot's kind at a point of the level.
class Deployment {
public:
    // The cell and the count are read once, so FindRefusal and Perform judge the same tap by the
    // same numbers. The slot and the kind are held by reference and must outlive the object.
    Deployment(UnitSlot& slot, const UnitDataConfig& kind, Vec2 point)
        : m_Slot(slot),
          m_Kind(kind),
          m_Point(point, 0),
          m_Cell(MapSystem::PathFindingGrid.GetXY(point)),
          m_CountSoFar(Game::Goal->SpawnCount.GetOr(kind.UnitId))
    {
    }

    // The first rule that fails decides which tip the player sees, so the order of the checks is
    // also their priority. Null means that Perform may follow.
    const Refusal* FindRefusal() const
    {
        if (m_Slot.GetSealState())
            return &Sealed;
        // Has to stay ahead of the walkability check, which looks the cell up in the grid.
        if (!MapSystem::PathFindingGrid.Contains(m_Cell))
            return &OffTheMap;
        if (!MapSystem::PathFindingGrid.GetGridObject(m_Cell).IsWalkable)
            return &Blocked;
        if (!QuadrantSystem::IsBuildingCanDeployUnit(m_Point))
            return &EnemiesInside;
        if (!m_Slot.CanSpawn())
            return &NotReady;
        if (!m_Player.CanAfford(CurrencyType::Energy, m_Kind.EnergyCost))
            return &NoEnergy;
        // A limit of 0 or less means no limit. With a limit of 3, a count of 2 still passes and a
        // count of 3 is refused.
        const int limit = TalentsOf(m_Kind).MaxSpawnCount;
        return limit > 0 && m_CountSoFar >= limit ? &OverTheLimit : nullptr;
    }

    // Checks nothing itself, so call it only after FindRefusal gave null.
    void Perform()
    {
        // A lucky deployment neither takes energy nor adds to the level's energy cost.
        if (!IsLucky(StatType::SummonNoCost)) {
            m_Player.Afford(CurrencyType::Energy, m_Kind.EnergyCost);
            LevelSystem::AddEnergyCost(m_Kind.EnergyCost);
        }
        // A second batch costs nothing more: energy, cooldown and SpawnCount are handled once per
        // deployment, while the summon count and the deed count both batches.
        const int batches = IsLucky(StatType::AdditionalSummon) ? 2 : 1;
        // Shared by both batches, so the second draws on from where the first stopped instead of
        // repeating its offsets.
        JobRandom random(Seeds::Next());
        for (int batch = 0; batch < batches; ++batch)
            PlaceBatch(KindToPlace(), random);

        m_Slot.ResetColdTime();
        LevelSystem::AddSummonCount(batches);
        // Counts deployments, not units, and under the slot's kind even when another kind was
        // placed. The next Deployment reads it for the limit and the switch, while m_CountSoFar
        // keeps the old value.
        ++Game::Goal->SpawnCount[m_Kind.UnitId];
        m_Player.CountDeed("ZombieSpawn", batches);
        MaybeDropInspiration();
    }

private:
    bool IsLucky(StatType chance) const { return Utility::Random::Probability(double{m_Player.GetStatValue(chance)}); }

    // At the level of the slot's own kind.
    const UpgradeConfig& TalentsOf(const UnitDataConfig& kind) const
    {
        // Static, because the function returns a reference that must stay valid after it ends.
        static const UpgradeConfig none;
        const ZombieDetailData* owned = m_Player.GetZombieDetailData(m_Kind.UnitId);
        // A kind that the player does not own is taken at level 1.
        const UpgradeConfig* talents = kind.GetUpgradeConfig(owned ? owned->Level : 1);
        return talents ? *talents : none;
    }

    // With some talents every so many deployments bring another kind.
    const UnitDataConfig& KindToPlace() const
    {
        const UpgradeConfig& talents = TalentsOf(m_Kind);
        // With SummonCountBeforeSwitch at 3 the period is 4, so counts of 3 and 7 are due: the 4th
        // and 8th deployments. At -1 the period is 0, and the test for a positive period keeps the
        // remainder from dividing by zero.
        const int period = talents.SummonCountBeforeSwitch + 1;
        // The count must be above 0, so even with a period of 1 the very first deployment brings
        // the slot's own kind.
        const bool isDue = period > 0 && m_CountSoFar > 0 && (m_CountSoFar + 1) % period == 0;
        const UnitDataConfig* other = isDue ? FindKind(talents.SwitchUnitId) : nullptr;
        return other ? *other : m_Kind;
    }

    void PlaceBatch(const UnitDataConfig& kind, JobRandom& random) const
    {
        std::vector<Vec3> positions;
        // The number of units comes from the kind being placed, which may not be the slot's.
        for (int index = 0; index < TalentsOf(kind).SpawnCount; ++index) {
            const Vec3 offset{random.NextFloat(-Scatter, Scatter), random.NextFloat(-Scatter, Scatter),
                              random.NextFloat(-Scatter, Scatter)};
            positions.push_back(MapSystem::PathFindingGrid.MakePosInCell(m_Cell, m_Point + offset));
        }
        CenterControlComponent::SpawnUnitEntities(Constant::PlayerZombieTeamId, kind.UnitId, positions);
        Game::Effect->TrySpawnDeploySmoke(m_Point);
        // The cry belongs to the slot's kind even after a switch. An asset name that is no
        // AudioEnum value plays nothing.
        if (const std::optional<AudioEnum> cry = ParseEnum<AudioEnum>(m_Kind.AudioAsset))
            Game::Audio->PlaySound(SoundModuleType::Sound, *cry);
    }

    void MaybeDropInspiration() const
    {
        // Without analysis data the kills count as 0, which rules out a drop.
        const int kills = LevelSystem::LevelAnalyzeData ? LevelSystem::LevelAnalyzeData->KillCount : 0;
        // The chance is rolled last, so nothing is rolled while the kills are too few or the drops
        // used up.
        if (kills <= KillsBeforeInspiration || Game::Goal->AlreadyGet >= MostInspirationDrops ||
            !Utility::Random::Probability(InspirationPercent))
            return;
        ++Game::Goal->AlreadyGet;
        OnCurrencyDropEvent{CurrencyType::Inspiration, 1, {m_Point.x, m_Point.y, m_Point.y * Constant::YRatio}}
            .Action();
    }

    UserData& m_Player = UserData::Instance();
    UnitSlot& m_Slot;
    const UnitDataConfig& m_Kind;
    Vec3 m_Point;
    Int2 m_Cell;
    int m_CountSoFar;
};

} // namespace

// Without a selected slot, with an unknown unit or in observer mode the tap does nothing, not even
// show a tip. Otherwise it either deploys or tells the first reason against it.
void SpawnQuad::SpawnZombie(Vec2 screenPosition)
{
    UnitSlot* slot = Game::CenterControl->SelectUnitSlot.Get();
    const UnitDataConfig* kind = slot ? FindKind(slot->UnitId) : nullptr;
    if (CenterControlComponent::IsInObserver || !kind)
        return;
    Deployment deployment(*slot, *kind, Camera::Main().ScreenToWorld(screenPosition));
    if (const Refusal* refusal = deployment.FindRefusal())
        Game::SpawnTip->Show(screenPosition, Localize(refusal->TextKey), refusal->TipColor);
    else
        deployment.Perform();
}

} // namespace Gloamrun
