/*
 * Checks what a battle frame does with queued events, recorded commands, the clock and a change of
 * action. The tests drive it through Step or a direct playback and then look at a log, the error
 * list or the components that are left.
 */
#include "battle/ai/Actions.h"
#include "battle/ai/DOTSExtension.h"
#include "battle/core/DOTSEvent.h"
#include "battle/core/TimeSystem.h"
#include "engine/entities/Jobs.h"
#include "game/support/BattleTest.h"

#include <gmock/gmock.h>

#include <numeric>

namespace Gloamrun {
namespace {

using BattleFrame = Testing::BattleTest;

// Log belongs to the test and must outlive the queue. It is filled without a lock, so actions have
// to run one after another.
struct Note {
    std::vector<int>* Log;
    int Number;

    void Action() const
    {
        if (Number < 0)
            throw std::runtime_error("A bad note.");
        Log->push_back(Number);
    }
};

TEST_F(BattleFrame, EventsRunOnceByQueueAndThenInTheOrderOfTheirLoop)
{
    constexpr int NoteCount = 1000;
    Jobs::SetThreadCount(4);
    std::vector<int> log;
    DOTSEvent<Note> first(world), second(world);
    // Number 1000 is pushed first but into the second queue, so it must come out last. The threads
    // may push 0 to 999 in another order, yet the log must follow the loop.
    second.Push({&log, NoteCount});
    Jobs::For(NoteCount, 8, [&](int index) { first.Push({&log, index}); });
    EXPECT_TRUE(log.empty());

    Step(2);
    std::vector<int> expected(NoteCount + 1);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(log, expected);
}

TEST_F(BattleFrame, AFailingEventLosesNoOthers)
{
    std::vector<int> log;
    DOTSEvent<Note> notes(world);
    notes.Push({&log, -1});
    notes.Push({&log, 7});
    Step();
    EXPECT_THAT(log, testing::ElementsAre(7));
    EXPECT_THAT(errors.Take(), testing::ElementsAre("A bad note."));
}

TEST_F(BattleFrame, APauseStopsTheClockButNotTheFrame)
{
    Step();
    EXPECT_FLOAT_EQ(TimeSystem::DeltaTime(), 1.1f / 30);

    TimeSystem::Pause();
    const Entity made = world.Commands().Create();
    Step();
    EXPECT_EQ(TimeSystem::DeltaTime(), 0);
    EXPECT_TRUE(world.Exists(made));
}

TEST_F(BattleFrame, NextActionLeavesPlanningAbleToRemoveTheNewAction)
{
    const Entity unit = world.Create(AttackAction{}, ActionHub{.CurrentActionType = ActionType::Attack});
    DOTSExtension::NextAction<AttackAction, IdleAction>(world.Commands(), unit);
    world.Commands().Playback();

    const ActionHub& hub = world.Get<ActionHub>(unit);
    EXPECT_FALSE(world.Has<AttackAction>(unit));
    // None leaves planning free to choose again, while the component type beside it still tells
    // which action to remove.
    EXPECT_EQ(hub.CurrentActionType, ActionType::None);
    EXPECT_EQ(hub.CurrentActionComponentType, ComponentType::Of<IdleAction>());
    EXPECT_TRUE(world.Has<IdleAction>(unit));
}

} // namespace
} // namespace Gloamrun
