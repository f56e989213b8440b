#pragma once

#include "battle/core/DOTSEvent.h"
#include "battle/core/SpawnEvents.h"

namespace Gloamrun {

// Every five seconds the metal torrent may fire his second gun, scatter claymores or call down a rain of bullets.
class MetalTorrentUnitSystem final : public EntitySystem {
public:
    static constexpr int SecondGunId = 49;

    explicit MetalTorrentUnitSystem(World& world);

private:
    void Update(World& world) override;
    void Prepare(World& world);
    void RainBullets(World& world) const;

    DOTSEvent<EquipWeaponEvent> m_EquipWeaponEvents;
};

} // namespace Gloamrun
