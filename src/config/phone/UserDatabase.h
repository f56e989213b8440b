#pragma once

#include "config/ConfigRecord.h"

namespace Gloamrun {

// The name of a made-up user, and the handle shown below it.
struct UserNameConfig {
    int Id = 0;
    std::string UserName;
    std::string UserId;
    FIELDS(Id, UserName, UserId)
};

// An author whom posts name.
struct UserConfig : UserNameConfig {
    Asset<Sprite> Avatar;
    FIELDS_AFTER(UserNameConfig, Avatar)
};

struct AvatarConfig {
    int Id = 0;
    Asset<Sprite> Value;
    FIELDS(Id, Value)
};
using AvatarBackgroundConfig = AvatarConfig;

// The people of the social network, and what the player's own profile is made of.
struct UserDatabase : Record {
    std::vector<UserConfig> Configs;
    std::vector<AvatarConfig> AvatarConfigs;
    std::vector<AvatarBackgroundConfig> AvatarBackgroundConfigs;
    std::vector<UserNameConfig> UserNameConfigs;
    // The three words of the player's title. Saves hold positions in these lists.
    std::vector<std::string> FirstName;
    std::vector<std::string> SecondName;
    std::vector<std::string> ThirdName;
    FIELDS(Configs, AvatarConfigs, AvatarBackgroundConfigs, UserNameConfigs, FirstName, SecondName, ThirdName)

    // Each adds an entry after the highest id of its list.
    UserConfig& UserConfigCustomAdd();
    AvatarConfig& AvatarConfigCustomAdd();
    AvatarBackgroundConfig& AvatarBackgroundConfigCustomAdd();
    UserNameConfig& UserNameConfigCustomAdd();

    // Writes a thousand sample titles to the debug log, to judge the word lists by.
    void GenerateName() const;
};

} // namespace Gloamrun
