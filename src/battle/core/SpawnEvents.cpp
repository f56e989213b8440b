/*
 * Carries out spawn and weapon requests on the battle world. Events with extra data spawn the unit
 * first and then add components to the entity they get back, while a brood changes a player stat
 * around its spawn.
 */
#include "battle/core/SpawnEvents.h"

#include "battle/combat/WeaponSystem.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/UnitFactory.h"
#include "config/Constant.h"
#include "player/UserData.h"
#include "units/bosses/PhantomMystery.h"

namespace Gloamrun {
namespace {

constexpr float BroodScatter = 0.1f;

// Changes one of the player's stats for as long as it lives. Putting the old value back leaves no rounding error,
// which would cost every later zombie a point of attack.
class StatLoan {
public:
    StatLoan(StatType stat, float amount) : m_Stat(stat), m_Before(UserData::Instance().GetStatValue(stat))
    {
        UserData::Instance().ModifyStatValue(stat, amount);
    }
    // Writes the saved value outright, so any other change to this stat during the loan is lost.
    ~StatLoan() { UserData::Instance().StatValueDic[m_Stat] = m_Before; }
    // A copy would put the old value back a second time.
    StatLoan(const StatLoan&) = delete;

private:
    StatType m_Stat;
    float m_Before;
};

} // namespace

void SpawnAlly::Action() const
{
    UnitFactory::SpawnUnitEntity(Constant::PlayerZombieTeamId, SpawnId, SpawnTranslation);
}

void SpawnMixZombie::Action() const
{
    const Entity zombie = UnitFactory::SpawnUnitEntity(Constant::PlayerZombieTeamId, SpawnId, SpawnTranslation);
    BattleWorld().Add(zombie, MixProduceZombieBaseData);
}

void SpawnZombie::Action() const
{
    // Drawing numbers advances the generator and Action is const, so it works on a copy.
    JobRandom random = Random;
    const auto scatter = [&random] { return random.NextFloat(-BroodScatter, BroodScatter); };
    std::vector<Vec3> positions;
    for (int index = 0; index < SpawnCount; ++index)
        positions.push_back(SpawnTranslation + Vec3{scatter(), scatter(), scatter()});

    // Has to live until the spawn below is done. A share of 0.4 lends -0.6; a share of 1 lends 0.
    const StatLoan weakness(StatType::ZombieBasicAttributesTimes, ZombieAttributeValue - 1);
    UnitFactory::SpawnUnitEntities(Constant::PlayerZombieTeamId, SpawnId, positions);
}

void PhantomMysteryCloneSelf::Action() const
{
    World& world = BattleWorld();
    const Entity clone = UnitFactory::SpawnUnitEntity(TeamId, SpawnId, Pos);
    // The given stats go on after the factory has finished with the clone.
    world.Add(clone, HpData);
    world.Add(clone, AttackData);
    world.Add(clone, DefenseData);
    world.Append(Creator, PhantomMysteryClone{clone});
}

void EquipWeaponEvent::Action() const
{
    WeaponSystem::CreateWeapon(BattleWorld(), Entity, WeaponId, Pos, TotalBullet, IsSecondary);
}

} // namespace Gloamrun
