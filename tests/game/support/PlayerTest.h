#pragma once

#include "game/support/ConfiguredTest.h"
#include "player/UserData.h"

namespace Testing {

// The real configuration and a new player, brought up to date as at a login.
class PlayerTest : public ConfiguredTest {
protected:
    PlayerTest();

    static Gloamrun::UserData& Player() { return Gloamrun::UserData::Instance(); }
};

// For fixtures of another base. The configuration must be loaded.
Gloamrun::UserData& MakeNewPlayer();

} // namespace Testing
