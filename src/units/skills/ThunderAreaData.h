#pragma once

namespace Gloamrun {

// What a thunder skill asks for: a bolt, and the ground that it leaves charged.
struct ThunderData {
    int AtkRadius = 0;
    float ThunderDamage = 0;
    float ThunderAreaContinueTime = 0;
    float BurstProbability = 0;
    float AreaDamage = 0;
    float AreaBurstDamage = 0;
    float AreaAtkInterval = 0;
    int BurstNumber = 0;
};

// Ground that hurts in pulses, some of which burst.
struct ThunderAreaData {
    int Radius = 0;
    float ContinueTime = 0; // Seconds left.
    float BurstProbability = 0;
    float AreaDamage = 0;
    float AreaBurstDamage = 0;
    int BurstNumber = 0; // Bursts left.
    float AtkInterval = 0;
    float CurrentAtkTime = 0;
};

} // namespace Gloamrun
