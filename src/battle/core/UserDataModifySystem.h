#pragma once

#include "battle/core/DOTSEvent.h"
#include "battle/core/RewardEvents.h"

#include <array>

namespace Gloamrun {

// The one way from a battle's gains to the player. It pays a frame's many small amounts as one sum for each currency,
// and drops the rewards of whatever has died or been destroyed.
class UserDataModifySystem final : public EntitySystem {
public:
    explicit UserDataModifySystem(World& world);

    // Any job may push amounts to it, and its user may keep it.
    ParallelQueue<float>& GetCurrencyTypeParallelWriter(CurrencyType type)
    {
        return m_Gains[static_cast<size_t>(type)];
    }

    // Ends the doubled rewards, and hides their marks.
    static void ResetDrawCurrencyRatio();

    // The factors on gains inside a level, which an ad raises to 2.
    static inline int BloodRatio = 1;
    static inline int BrainRatio = 1;

private:
    static constexpr size_t CurrencyCount = static_cast<size_t>(CurrencyType::Diamond) + 1;

    void Update(World& world) override;
    void ReleaseMemory() override;
    void DropCurrencies(World& world);
    void DropItems(World& world);
    void PayGains();

    std::array<ParallelQueue<float>, CurrencyCount> m_Gains;
    DOTSEvent<OnItemRewardEvent> m_OnItemRewardEvents;
    DOTSEvent<OnCurrencyDropEvent> m_OnCurrencyDropEvents;
};

} // namespace Gloamrun
