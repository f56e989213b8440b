/*
 * Opens a leaderboard, closes it before its answer arrives, and then opens it again, to show that
 * a late answer does not bring a closed board back.
 */
#include "game/support/HudTest.h"
#include "meta/phone/LeaderBoardPanel.h"
#include "online/ServerRecords.h"
#include "ui/core/Screens.h"
#include "ui/hud/HUDComponent.h"

namespace {

using namespace Gloamrun;
using namespace Testing;

class LeaderBoardPage : public HudTest {};

TEST_F(LeaderBoardPage, AnAnswerForABoardThatWasClosedIsDropped)
{
    auto& page = Make<LeaderBoardPanel>(Assets::Require<Template>("Phone/LeaderBoardPanel"), Game::HUD->DialogRoot);
    page.Init();
    LeaderBoardContentPanel& board = *page.LeaderBoardContentPanel;
    const LeaderBoardType honour{.Name = "HonorLevel LeaderBoard", .Type = "HonorLevel"};
    board.Object().SetActive(true);
    board.Init(honour);
    // Pressed before any time passes, so the answer is still on its way; the two seconds after it
    // give it time to arrive.
    board.Return->Press();
    StepSeconds(2);
    EXPECT_FALSE(board.Self->IsActiveSelf());

    // Opened again, the board fills with its own answer.
    board.Object().SetActive(true);
    board.Init(honour);
    StepSeconds(2);
    EXPECT_TRUE(board.Self->IsActiveSelf());
}

} // namespace
