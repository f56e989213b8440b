#pragma once

namespace Gloamrun {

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
