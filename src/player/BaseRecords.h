#pragma once

#include "config/ChatPersonStyle.h"
#include "engine/data/Record.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

// The parts of the base that the story opens. Its order is not that of `MotherBaseBuildingType`: never cast.
NAMED_ENUM(MotherBaseAreaSwitchType, LeaderBuilding, BloodBuilding, BrainBuilding, EnergyBuilding,
           UpgradeZombieBuilding, Warehouse, DrawIdeaBuilding, BlackMarket);

// The research towards one award of a drawing-game character.
struct ResearchData {
    float ResearchValue = 0;
    // The award has been granted.
    bool IsUnLock = false;
    KeptFields Kept;
    FIELDS(ResearchValue, IsUnLock, Kept)
};

struct SoulResearchData {
    // The character has been opened for research.
    bool IsUnLock = false;
    // One for each of her awards, in their order.
    std::vector<ResearchData> researchDatas;
    KeptFields Kept;
    FIELDS(IsUnLock, researchDatas, Kept)
};

// A resident of the base.
struct MotherBaseFreePersonData {
    int UnitId = 0;
    Vec3 Position{};
    float ChatProbability = 0;
    ChatPersonStyle ChatStyle{};
    // Has talked on this day of the game's calendar.
    bool HasChatting = false;
    // The chats not played yet.
    std::vector<std::string> Guids;
    KeptFields Kept;
    FIELDS(UnitId, Position, ChatProbability, ChatStyle, HasChatting, Guids, Kept)
};

} // namespace Gloamrun
