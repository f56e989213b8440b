#pragma once

#include "config/ConfigRecord.h"
#include "config/GoalReward.h"

namespace Gloamrun {

struct SoulGoalReward {
    GoalReward Award;
    std::string Desc;
    FIELDS(Award, Desc)
};

// A character of the drawing game.
struct SoulFragmentConfig {
    Asset<Sprite> SoulSpriteOrdinary;
    Asset<Sprite> SoulSpriteGold;
    Asset<Sprite> CharacterSprite;
    std::string Name;
    // In the order in which they are researched.
    std::vector<SoulGoalReward> SoulAwards;
    // How hard and how often she pulls back.
    float DrawIdeaAtk = 0;
    float DrawIdeaInterval = 0;
    std::vector<Asset<Sprite>> CharacterSprites;
    FIELDS(SoulSpriteOrdinary, SoulSpriteGold, CharacterSprite, Name, SoulAwards, DrawIdeaAtk, DrawIdeaInterval,
           CharacterSprites)
};

struct SoulFragmentDatabase : Record {
    OrderedMap<DrawIdeaPerson, SoulFragmentConfig> SoulFragmentLibrary;
    // The pages of the drawing game's guide.
    std::vector<std::string> TipContents;
    FIELDS(SoulFragmentLibrary, TipContents)
};

} // namespace Gloamrun
