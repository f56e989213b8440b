/*
 * Compares the player's summed upgrade levels with the sum already applied, and adds the
 * difference as attack and health to the humans of one team.
 */
#include "battle/core/UpdateEntityDataSystem.h"

#include "battle/core/UnitComponents.h"
#include "config/Constant.h"
#include "engine/entities/World.h"
#include "player/UserData.h"

namespace Gloamrun {
namespace {

constexpr float AttackPerLevel = 0.5f;
constexpr float HealthPerLevel = 5;

int TotalUpgradeLevel(const UserData& player)
{
    int total = 0;
    for (const auto type : {UpgradeType::Ability, UpgradeType::Physique, UpgradeType::Skill, UpgradeType::Building})
        total += player.UpgradeTypeTotalLevel.GetOr(type);
    return total;
}

} // namespace

UpdateEntityDataSystem::UpdateEntityDataSystem()
{
    UpdateWhen<HumanData, AttackData, HPData, TeamId>();
}

void UpdateEntityDataSystem::Update(World& world)
{
    const int total = UserData::HasInstance() ? TotalUpgradeLevel(UserData::Instance()) : 0;
    if (total <= m_EnemyLevel)
        return;
    // The exchange returns the old sum and stores the new one. Going from 3 to 6 gives 3 new
    // levels: attack rises by 1, since 1.5 is cut, and health by 15.
    const auto newLevels = static_cast<float>(total - std::exchange(m_EnemyLevel, total));
    world.Query<AttackData, HPData, const TeamId>().All<HumanData>().ForEachParallel(
        [newLevels](AttackData& attack, HPData& health, const TeamId& team) {
            if (!team.IsSame(Constant::HumanTeamId))
                return;
            attack.BasicAtk += static_cast<int>(newLevels * AttackPerLevel);
            health.Hp.OriginalValue += newLevels * HealthPerLevel;
            // Full and present health rise by the same amount, so a wounded human still lacks as
            // much as before.
            health.Hp.CurrentValue += newLevels * HealthPerLevel;
        });
}

} // namespace Gloamrun
