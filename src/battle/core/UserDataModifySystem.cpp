/*
 * Collects currency amounts from jobs in one queue for each currency, and turns the rewards of
 * dead or destroyed entities into events. An update drops the rewards first, then drains the
 * queues, scales each sum by the level's factor and adds it to the player. While there is no
 * player data the queues aren't drained, so amounts wait for a later update. The ratios are static
 * and shared, and constructing the system sets them back to 1.
 */
#include "battle/core/UserDataModifySystem.h"

#include "battle/core/CurrentLevel.h"
#include "battle/core/DeathComponents.h"
#include "battle/core/DestroyRewards.h"
#include "config/levels/LevelDataConfig.h"
#include "engine/entities/Transforms.h"
#include "engine/entities/World.h"
#include "game/Game.h"
#include "player/UserData.h"
#include "ui/hud/CurrencyUI.h"
#include "ui/hud/Main.h"

namespace Gloamrun {
namespace {

// An endless level pays no blood and no brains.
int GainFactor(CurrencyType type)
{
    const LevelDataConfig* level = CurrentLevel::Config();
    // Currencies other than blood and brains are never scaled, and outside a level those two count
    // once as well.
    if (!level || (type != CurrencyType::Blood && type != CurrencyType::Brain))
        return 1;
    if (level->LevelType == LevelType::EndLess)
        return 0;
    return type == CurrencyType::Blood ? UserDataModifySystem::BloodRatio : UserDataModifySystem::BrainRatio;
}

} // namespace

UserDataModifySystem::UserDataModifySystem(World& world) : m_OnItemRewardEvents(world), m_OnCurrencyDropEvents(world)
{
    BloodRatio = BrainRatio = 1;
}

void UserDataModifySystem::ResetDrawCurrencyRatio()
{
    BloodRatio = BrainRatio = 1;
    if (const Main* hud = Game::MainHUD()) {
        for (const CurrencyType doubled : {CurrencyType::Blood, CurrencyType::Brain})
            hud->CurrencyUis.at(static_cast<size_t>(doubled))->SetDoubleRewardActive(false);
    }
}

void UserDataModifySystem::Update(World& world)
{
    DropCurrencies(world);
    DropItems(world);
    if (UserData::HasInstance())
        PayGains();
}

void UserDataModifySystem::ReleaseMemory()
{
    for (ParallelQueue<float>& gains : m_Gains)
        gains.ReleaseMemory();
}

void UserDataModifySystem::DropCurrencies(World& world)
{
    world.Query<const Buffer<DestroyRewardData>, const WorldTransform>().Any<DestroyTag, Dead>().ForEachParallel(
        [&](Entity entity, const Buffer<DestroyRewardData>& rewards, const WorldTransform& transform) {
            for (const auto& [reward] : rewards)
                m_OnCurrencyDropEvents.Push({reward.Type, reward.Count, transform.Position()});
            // Losing the buffer takes the entity out of this query, so one that stays dead for
            // several frames pays once.
            world.Commands().Remove<Buffer<DestroyRewardData>>(entity);
        });
}

void UserDataModifySystem::DropItems(World& world)
{
    world.Query<const Buffer<DestroyRewardItem>, const WorldTransform>().Any<DestroyTag, Dead>().ForEachParallel(
        [&](QueryRow row, const Buffer<DestroyRewardItem>& rewards, const WorldTransform& transform) {
            JobRandom random = RandomFor(row.Index);
            for (const auto& [reward] : rewards) {
                const Vec3 position = reward.UseCustomPosition ? reward.CustomPosition : transform.Position();
                // Items are drawn one by one, so a single death may drop several or none. The
                // strict comparison keeps a probability of 0 from dropping.
                if (reward.Probability > random.NextFloat())
                    m_OnItemRewardEvents.Push({reward.Id, position});
            }
            world.Commands().Remove<Buffer<DestroyRewardItem>>(row.Entity);
        });
}

void UserDataModifySystem::PayGains()
{
    for (size_t index = 0; index < CurrencyCount; ++index) {
        const auto type = static_cast<CurrencyType>(index);
        float sum = 0;
        // Drained before the factor applies, so gains that a factor of 0 cancels don't pile up for
        // a later level.
        m_Gains[index].Drain([&sum](float amount) { sum += amount; });
        sum *= static_cast<float>(GainFactor(type));
        if (sum > 0)
            UserData::Instance().AddCurrency(type, sum);
    }
}

} // namespace Gloamrun
