/*
 * Disposes of the current player before asking for the instance, so a test starts with nothing of
 * the last one's.
 */
#include "game/support/PlayerTest.h"

namespace Testing {

using Gloamrun::UserData;

PlayerTest::PlayerTest()
{
    MakeNewPlayer();
}

UserData& MakeNewPlayer()
{
    UserData::Dispose();
    UserData& player = UserData::Instance();
    player.InitData();
    player.Update();
    player.UserWorld.Achievement.GenerateData();
    return player;
}

} // namespace Testing
