/*
 * Checks the entity store, its queries and command buffers, the job threads beneath them and the
 * systems on top. Most tests build a World, change it directly or through Commands, and call
 * Update, which carries out the recorded commands and runs the systems. The thread count set
 * through Jobs is shared by the process, so tests that depend on it set it first. A recurring rule
 * is that results must not depend on threads or batch sizes, and the brawl near the end tests it
 * across the whole.
 */
#include "engine/core/Census.h"
#include "engine/entities/Jobs.h"
#include "engine/entities/ParallelQueue.h"
#include "engine/entities/TransformSystem.h"
#include "engine/entities/Transforms.h"
#include "engine/entities/World.h"
#include "support/LoggedErrors.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <numeric>
#include <stdexcept>
#include <string>

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Health {
    int Value = 0;
};
struct Red {};
struct Blue {};
struct Hit {
    [[maybe_unused]] static constexpr bool IsBufferElement = true;
    int Damage = 0;
};

TEST(EntityStore, EachKindOfEntityKeepsToWordsOfSlotsOfItsOwn)
{
    World world;
    std::map<uint32_t, int> kindOfWord;
    for (int round = 0; round < 2; ++round) {
        for (int index = 0; index < 300; ++index) {
            // The round shifts the kinds, so after the store is emptied they are asked for in
            // another order.
            const int kind = (index + round) % 3;
            const Entity entity = kind == 0 ? world.CreatePacked() : kind == 1 ? world.CreateForShow() : world.Create();
            const uint32_t word = entity.Index / ComponentPool::SlotsPerWord;
            // The map keeps the first kind seen for a word, so a later entity of another kind in
            // that word fails here.
            ASSERT_EQ(kindOfWord.emplace(word, kind).first->second, kind);
        }
        EXPECT_EQ(world.Query<>().Count(), 300);
        world.DestroyAll();
    }
    // Each kind makes 100 entities a round and needs two words for them. Three kinds make six, and
    // the second round must find its old words again and add none.
    EXPECT_EQ(kindOfWord.size(), 6u);
}

// What only shows may come and go as it likes: the others get the same slots, so loops visit them in the same order.
TEST(EntityStore, EntitiesForShowNeverMoveTheOthers)
{
    const auto orderOfOthers = [](bool withShow) {
        World world;
        std::vector<Entity> others;
        std::vector<Entity> shown;
        for (int index = 0; index < 400; ++index) {
            others.push_back(world.Create(Health{index}));
            if (withShow) {
                shown.push_back(world.CreateForShow(Red{}));
                world.Commands().SpawnForShow(Blue{});
            }
            if (index % 3 == 0) {
                // The halved index names a different entity each time: 0, 1, 3, 4 and so on. The
                // freed slots go to later entities, which puts the numbers out of order.
                world.Destroy(others[index / 2]);
                if (withShow)
                    world.Destroy(shown[index / 3]);
            }
            world.Update();
        }
        std::vector<int> order;
        world.Query<const Health>().ForEach([&order](const Health& health) { order.push_back(health.Value); });
        // Only the Red ones are destroyed, so all 400 Blue ones remain.
        EXPECT_EQ(world.Query<const Blue>().Count(), withShow ? 400 : 0);
        return order;
    };
    const std::vector<int> alone = orderOfOthers(false);
    // Without reuse of slots the order would be sorted in both runs, and the comparison below
    // would prove little.
    EXPECT_FALSE(std::ranges::is_sorted(alone)) << "no slot of the others was reused";
    EXPECT_EQ(orderOfOthers(true), alone);
}

// A battle's crowd leaves no room behind once the store is emptied, and its handles never come to name new entities.
TEST(EntityStore, EmptyingGivesBackTheRoomOfTheLargestCrowd)
{
    constexpr int CrowdSize = 20'000;
    World world;
    std::vector<Entity> crowd;
    // Reserving before the first measurement keeps the growth of this vector out of the figures.
    crowd.reserve(CrowdSize);
    const size_t empty = Census::HeapBytes();
    for (int index = 0; index < CrowdSize; ++index)
        crowd.push_back(index % 2 ? world.CreatePacked() : world.Create(Health{index}, Red{}));
    const size_t full = Census::HeapBytes();
    world.DestroyAll();
    const size_t emptied = Census::HeapBytes();
    if (full == empty)
        GTEST_SKIP() << "This build's allocator keeps no count.";
    // What stays is a version and a free place for each slot, in vectors that may have grown to twice their size.
    constexpr size_t KeptPerSlot = 2 * (sizeof(uint32_t) + sizeof(uint32_t));
    // The allowance is 2 * (4 + 4) = 16 bytes a slot, or 320,000 bytes for the crowd.
    EXPECT_LT(emptied - empty, CrowdSize * KeptPerSlot);

    const Entity next = world.Create(Health{7});
    EXPECT_EQ(world.Get<Health>(next).Value, 7);
    EXPECT_EQ(world.Query<Health>().Count(), 1);
    for (const Entity old : {crowd.front(), crowd[1], crowd.back()}) {
        EXPECT_FALSE(world.Exists(old));
        EXPECT_EQ(world.Find<Health>(old), nullptr);
    }
}

TEST(EntityStore, NullAndStaleHandlesHaveNothing)
{
    World world;
    const Entity stale = world.Create(Health{5}, Buffer<Hit>{{1}});
    world.Destroy(stale);
    const Entity heir = world.Create<Health>();
    // The rest of the test needs both handles to share a slot, so that only the version tells them
    // apart.
    ASSERT_EQ(heir.Index, stale.Index);

    // A null handle, one whose slot has a new owner and one far beyond the store are treated
    // alike: Find gives null, Get and Add throw, Remove and Destroy do nothing.
    for (const Entity entity : {Entity(), stale, Entity{100000, 1}}) {
        EXPECT_FALSE(world.Exists(entity));
        EXPECT_EQ(world.Find<Health>(entity), nullptr);
        EXPECT_THROW(world.Get<Health>(entity), std::logic_error);
        EXPECT_THROW(world.Add<Red>(entity), std::logic_error);
        world.Remove<Health>(entity);
        world.Destroy(entity);
    }
    // The calls through the stale handle must not have reached the new owner, nor may it inherit
    // the old buffer.
    EXPECT_EQ(world.Get<Health>(heir).Value, 0);
    EXPECT_FALSE(world.Has<Buffer<Hit>>(heir));
}

TEST(EntityStore, CopiesATemplateWithItsGroup)
{
    World world;
    const Entity outsider = world.Create();
    const Entity root = world.Create(EntityTemplate{}, Buffer<Hit>{{7}}, ParentData{outsider});
    const Entity child = world.Create(EntityTemplate{}, ParentData{root});
    // This buffer defines the group: what it lists is copied and destroyed along with the root.
    // ParentData alone does not make an entity part of it.
    world.Add(root, Buffer<LinkedEntity>{{child}});
    // Queries pass over templates, and so they find the copies below but not the originals.
    EXPECT_TRUE(world.Query<ParentData>().IsEmpty());

    const Entity copy = world.Instantiate(root);
    const Entity childCopy = world.Get<Buffer<LinkedEntity>>(copy).at(0).Value;
    EXPECT_THAT(world.Query<ParentData>().Entities(), ElementsAre(copy, childCopy));
    // A handle to a member of the group is turned to that member's copy, while the root's parent
    // lies outside the group and stays as it was.
    EXPECT_EQ(world.Get<ParentData>(childCopy).Value, copy);
    EXPECT_EQ(world.Get<ParentData>(copy).Value, outsider);
    EXPECT_EQ(world.Get<Buffer<Hit>>(copy).at(0).Damage, 7);

    // This child names the copy as its parent but is not in its LinkedEntity buffer, so it
    // outlives the copy.
    const Entity unlinkedChild = world.Create(ParentData{copy});
    world.Destroy(copy);
    EXPECT_FALSE(world.Exists(childCopy));
    EXPECT_TRUE(world.Exists(unlinkedChild));
    EXPECT_TRUE(world.Exists(child));
}

TEST(EntityQuery, FiltersAndNumbersItsMatchesForAnyBatchSize)
{
    Jobs::SetThreadCount(4);
    World world;
    std::vector<Entity> expected;
    for (int number = 0; number < 9000; ++number) {
        const Entity entity = world.Create(Health{number});
        if (number % 3 == 0)
            world.Add<Red>(entity);
        if (number > 8000)
            world.Add<Blue>(entity);
        // The buffer excludes an entity whatever else it has: 15 is Red but left out, while 9 is
        // expected. Testing this first keeps the list in step with None in the query.
        if (number % 5 == 0)
            world.Add<Buffer<Hit>>(entity);
        else if (number % 3 == 0 || number > 8000)
            expected.push_back(entity);
    }

    const auto query = world.Query<const Health>().Any<Red, Blue>().None<Buffer<Hit>>();
    EXPECT_EQ(query.Entities(), expected);
    // The sizes run from one entity a batch to a batch larger than the whole result.
    for (const int batchSize : {1, 8, 128, 100000}) {
        std::vector<Entity> visited(query.Count());
        // The index of a row is its place among the matches, not its slot. Each visit therefore
        // writes an element of its own, and the threads need no lock.
        query.ForEachParallel([&](QueryRow row, const Health&) { visited.at(row.Index) = row.Entity; }, batchSize);
        EXPECT_EQ(visited, expected) << batchSize;

        // Looking ahead visits the same, and sees each entity once, before its visit.
        std::vector<Entity> visitedLookingAhead(query.Count());
        // A vector of bool would pack neighbours into one byte, which threads could not write at
        // the same time, so this one holds char.
        std::vector<char> looks(9000);
        std::atomic<bool> isEachSeenFirst = true;
        query.ForEachParallelLookingAhead([&](const Health& health) { ++looks.at(health.Value); },
                                          [&](QueryRow row, const Health& health) {
                                              visitedLookingAhead.at(row.Index) = row.Entity;
                                              // A count of 1 at the visit means that the look came
                                              // before it and was not repeated.
                                              if (looks.at(health.Value) != 1)
                                                  isEachSeenFirst = false;
                                          },
                                          batchSize);
        EXPECT_EQ(visitedLookingAhead, expected) << batchSize;
        EXPECT_TRUE(isEachSeenFirst) << batchSize;
        EXPECT_EQ(std::ranges::count(looks, 1), std::ssize(expected)) << batchSize;
    }
}

TEST(EntityQuery, OnlyASerialLoopMayChangeEntitiesAtOnce)
{
    World world;
    world.Create(Health{1});
    const Entity doomed = world.Create(Health{2});
    world.Create(Health{3});

    std::vector<int> seen;
    // The first visit adds an entity and takes Health from the second one. The loop must neither
    // reach what was added nor visit what no longer matches, which leaves 1 and 3.
    world.Query<Health>().ForEach([&](Health& health) {
        world.Create(Health{9});
        world.Remove<Health>(doomed);
        seen.push_back(health.Value);
    });
    EXPECT_THAT(seen, ElementsAre(1, 3));

    EXPECT_THROW(world.Query<>().ForEachParallel([&](Entity entity) { world.Add<Red>(entity); }), std::logic_error);
    // Creating through Commands returns a handle at once and is refused in a parallel loop too.
    // Spawn, which the brawl below calls from its threads, returns none there.
    EXPECT_THROW(world.Query<>().ForEachParallel([&](Entity) { world.Commands().Create(); }), std::logic_error);
    // The exceptions crossed the parallel loops to reach this thread, and the mark of being inside
    // a job must be cleared on that way as well.
    EXPECT_FALSE(Jobs::InParallelJob());
}

TEST(CommandBuffer, OverwritesOnAddAndSkipsWhatCannotBeDone)
{
    Testing::LoggedErrors errors;
    World world;
    CommandBuffer& commands = world.Commands();
    const Entity full = world.Create(Health{1}, Red{}, Buffer<Hit>{});
    const Entity bare = world.Create();
    const Entity gone = world.Create();

    // Commands run in the order recorded, so everything that follows for this entity finds it gone
    // and is skipped.
    commands.Destroy(gone);
    commands.Add(gone, Buffer<Hit>{{1}});
    commands.Add(full, Health{2});
    // Only the first entity has a buffer and a Red. Append and Set do not add what is missing, so
    // the others must come out unchanged.
    for (const Entity entity : {full, bare, gone, Entity()}) {
        commands.Append(entity, Hit{4});
        commands.Set(entity, Red{});
        commands.Remove(entity, ComponentType::Of<Blue>());
    }
    // With the one rightful Red removed, any Red found after the update was added by a Set that
    // should have been skipped.
    commands.Remove(full, ComponentType::Of<Red>());
    // Nothing recorded takes effect before Update.
    EXPECT_EQ(world.Get<Health>(full).Value, 1);

    world.Update();
    EXPECT_EQ(world.Get<Health>(full).Value, 2);
    EXPECT_EQ(world.Get<Buffer<Hit>>(full).size(), 1u);
    EXPECT_TRUE(world.Query<Red>().IsEmpty());
    EXPECT_FALSE(world.Has<Buffer<Hit>>(bare));
    EXPECT_FALSE(world.Exists(gone));
}

TEST(CommandBuffer, AReservedHandleSurvivesChangesMadeAtOnce)
{
    World world;
    // Emptying the store gives back the room of these, but not that of the reserved slot above them.
    for (int index = 0; index < 1000; ++index)
        world.Create<Health>();
    // The handle is handed out now, but the entity exists only after the commands have run. Until
    // then its slot must stay out of reach of DestroyAll and of new entities.
    const Entity reserved = world.Commands().Create(Health{3});
    EXPECT_FALSE(world.Exists(reserved));
    world.DestroyAll();
    EXPECT_NE(world.Create<Health>().Index, reserved.Index);

    world.Update();
    EXPECT_EQ(world.Get<Health>(reserved).Value, 3);
    world.Add(reserved, Red{});
    world.Destroy(reserved);
    EXPECT_TRUE(world.Query<Red>().IsEmpty());
}

// Loops of every shape follow one another closely, as in a frame: each index runs once, on one of the loop's threads.
TEST(Jobs, RunsEveryBatchOnceOnAKnownThread)
{
    Jobs::SetThreadCount(8);
    std::vector<std::atomic<int>> visits(5000);
    std::atomic<bool> isThreadInRange = true;
    for (int loop = 0; loop < 400; ++loop) {
        // The counts start at 0 and wrap at 5000, and the batches hold 1 to 97. Loop 136, for
        // example, has 32 indices and batches of 40, so one batch is not even full.
        const int count = loop * 37 % 5000;
        const int batchSize = 1 + loop % 97;
        Jobs::For(count, batchSize, [&](int index) {
            visits[index].fetch_add(1);
            isThreadInRange = isThreadInRange && Jobs::ThreadIndex() < Jobs::ThreadCount();
        });
        // Exchange reads the count and clears it for the next loop. Going on past the loop's own
        // count shows that no index beyond it was run.
        for (int index = 0; index < 5000; ++index)
            ASSERT_EQ(visits[index].exchange(0), index < count ? 1 : 0) << "loop " << loop << ", index " << index;
    }
    EXPECT_TRUE(isThreadInRange);
    EXPECT_FALSE(Jobs::InParallelJob());
}

TEST(ParallelQueue, KeepsTheOrderOfOneThread)
{
    Jobs::SetThreadCount(8);
    constexpr int LoopLength = 20000;
    ParallelQueue<int> queue;
    // Whatever thread pushes them, items must come out as if one thread had run the loops: 0 to
    // 19999 here, then 20000, then 20001 to 40000.
    Jobs::For(LoopLength, 7, [&](int index) { queue.Push(index); });
    queue.Push(LoopLength);
    Jobs::For(LoopLength, 64, [&](int index) { queue.Push(LoopLength + 1 + index); });

    std::vector<int> expected(2 * LoopLength + 1);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(queue.TakeAll(), expected);
    EXPECT_EQ(queue.Count(), 0);
}

// The job's items come first, in its own order, however the threads meet: its loops run inline, on its one thread.
TEST(ParallelQueue, AJobAlongsideComesOutBeforeTheRest)
{
    Jobs::SetThreadCount(8);
    constexpr int JobLength = 3000;
    constexpr int RestLength = 5000;
    // Which thread gets to the job first varies from run to run, so many rounds are tried.
    for (int round = 0; round < 50; ++round) {
        ParallelQueue<int> queue;
        std::atomic<bool> isJobInline = true;
        // The job pushes 0 to 3000 and the rest pushes 3001 to 8002, each side in its own order.
        // The second pair goes on with 8003 to 11002 and 11003, and the push after both adds
        // 11004.
        Jobs::Alongside(
            [&] {
                Jobs::For(JobLength, 7, [&](int index) {
                    isJobInline = isJobInline && Jobs::InParallelJob();
                    queue.Push(index);
                });
                queue.Push(JobLength);
            },
            [&] {
                queue.Push(JobLength + 1);
                Jobs::For(RestLength, 16, [&](int index) { queue.Push(JobLength + 2 + index); });
                queue.Push(JobLength + RestLength + 2);
            });
        // A rest this short is over before another thread comes, and this thread does the job when it waits for it.
        Jobs::Alongside(
            [&] { Jobs::For(JobLength, 7, [&](int index) { queue.Push(JobLength + RestLength + 3 + index); }); },
            [&] { queue.Push(2 * JobLength + RestLength + 3); });
        queue.Push(2 * JobLength + RestLength + 4);

        std::vector<int> expected(2 * JobLength + RestLength + 5);
        std::iota(expected.begin(), expected.end(), 0);
        ASSERT_EQ(queue.TakeAll(), expected) << "round " << round;
        EXPECT_TRUE(isJobInline);
    }
    EXPECT_FALSE(Jobs::InParallelJob());
}

struct RedCounter : EntitySystem {
    // The system runs only while some entity has Red and no Blue.
    RedCounter() { UpdateWhen<Red>().None<Blue>(); }
    void Update(World&) override { ++Updates; }
    int Updates = 0;
};

struct FailingSystem : EntitySystem {
    // Throws on each update, as the null entity has no Health.
    void Update(World& world) override { world.Get<Health>(Entity()); }
};

TEST(EntitySystem, RunsWhenEnabledAndMatchedEvenAfterAnotherFailed)
{
    Testing::LoggedErrors errors;
    World world;
    SystemGroup& group = world.AddGroup(world.Systems(), "Group");
    auto& counter = world.System<RedCounter>();
    // The failing system goes in first, so the counter runs only if the group carries on after an
    // exception.
    group.Add(world.System<FailingSystem>());
    group.Add(counter);

    world.Create<Red, Blue>();
    world.Update();
    EXPECT_EQ(counter.Updates, 0);
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("FailingSystem: Entity 0:0 has no Health")));

    // These commands are carried out before the systems run, so the counter sees the new entity
    // within the same Update.
    world.BeginFrameCommands().Spawn(Red{});
    world.Update();
    EXPECT_EQ(counter.Updates, 1);
    errors.Take();

    group.Enabled = false;
    world.Update();
    EXPECT_EQ(counter.Updates, 1);
}

// Entities hurt one another at random, split, die and report it.
struct BrawlSystem : EntitySystem {
    void Update(World& world) override
    {
        CommandBuffer& commands = world.Commands();
        // Taken before the loop, so that all threads choose their victims from one fixed list.
        const std::vector<Entity> everyone = world.Query<Health>().Entities();
        world.Query<Health, Buffer<Hit>>().ForEachParallel(
            [&](QueryRow row, Health& health, Buffer<Hit>& hits) {
                // The order of hits matters, because the division drops the remainder. From 100,
                // hits of 8 and 16 lead to 79 and then 53, but in the other order to 71 and then
                // 54. A change in the order of appended hits therefore shows in the final state.
                for (const Hit& hit : hits)
                    health.Value = health.Value * 7 / 8 - hit.Damage;
                // Hits left in the buffer would be counted again in the next frame.
                hits.clear();

                // The numbers depend on the row and not on the thread, so a row draws the same
                // ones however the work is shared out.
                JobRandom random = RandomFor(row.Index);
                const Entity victim = everyone[random.NextInt(static_cast<int>(everyone.size()))];
                commands.Append(victim, Hit{random.NextInt(1, 20)});
                if (random.NextFloat() < 0.1f)
                    commands.Spawn(Health{random.NextInt(50, 150)}, Buffer<Hit>{});
                // Several rows may set the same victim, and the last command wins, so this too
                // depends on a fixed order of commands.
                if (random.NextFloat() < 0.05f)
                    commands.Set(victim, Health{row.Index % 100});
                if (health.Value <= 0) {
                    // The entity stays until the commands run, so other rows can still name it as
                    // a victim. Commands for it that come later are then skipped.
                    commands.Destroy(row);
                    Deaths.Push(row);
                }
            },
            16);
    }

    ParallelQueue<Entity> Deaths;
};

// Runs the brawl for 20 frames and flattens the outcome: first the slots of the dead in the order
// reported, then slot, version and health of each survivor.
std::vector<int64_t> Brawl(int threads, uint32_t seed)
{
    Jobs::SetThreadCount(threads);
    World world(seed);
    world.Systems().Add(world.System<BrawlSystem>());
    for (int count = 0; count < 3000; ++count)
        world.Create(Health{100}, Buffer<Hit>{});
    for (int frame = 0; frame < 20; ++frame)
        world.Update();

    std::vector<int64_t> state;
    world.System<BrawlSystem>().Deaths.Drain([&](Entity dead) { state.push_back(dead.Index); });
    // Only deaths are in the list so far. Needing more than a thousand makes sure that slots were
    // freed often enough for the comparison to mean something.
    EXPECT_GT(state.size(), 1000u);
    world.Query<Health>().ForEach([&](Entity entity, Health& health) {
        state.insert(state.end(), {entity.Index, entity.Version, health.Value});
    });
    return state;
}

TEST(World, OneSeedGivesOneResultOnAnyNumberOfThreads)
{
    const std::vector<int64_t> alone = Brawl(1, 42);
    EXPECT_EQ(Brawl(2, 42), alone);
    EXPECT_EQ(Brawl(8, 42), alone);
    // Another seed must change the outcome, or equal results would say nothing about the threads.
    EXPECT_NE(Brawl(8, 43), alone);
}

TEST(JobRandom, StepsAsXorshiftAndSpreadsNeighbouringIndices)
{
    JobRandom random(1);
    // From 1, the shift by 13 gives 8193, the shift right by 17 adds nothing, and the shift by 5
    // gives 8193 ^ 262176 = 270369.
    EXPECT_EQ(random.Next(), 270369u);
    EXPECT_EQ(random.Next(), 67634689u);
    // Xorshift never leaves a state of zero, so a zero seed has to be replaced by something else.
    EXPECT_NE(JobRandom(0).Next(), 0u);

    int heads = 0;
    // Each index contributes only its first number, so streams of neighbouring indices that start
    // alike would push the count away from 500.
    for (int index = 0; index < 1000; ++index)
        heads += random.ForIndex(index).NextFloat() < 0.5f;
    EXPECT_NEAR(heads, 500, 60);
}

TEST(TransformSystem, ChildrenInheritMirroringInOnePassAndOutliveTheirParent)
{
    World world;
    world.Systems().Add(world.System<TransformSystem>());
    // The muzzle is created before the gun, and the gun before the body, so going through them in
    // order of creation would place children before their parents.
    const Entity muzzle = world.Create(WorldTransform{}, PositionData{{1, 0, 0}});
    const Entity gun = world.Create(WorldTransform{}, PositionData{{2, 0, 0}}, RotationData::FromRadians(Pi / 2));
    const Entity body = world.Create(WorldTransform{}, PositionData{{10, 10, 1}}, ScaleData{{-1, 3, 1}});
    // Without a PositionData it has nothing to compute from, and the system must leave its
    // transform exactly as given.
    const Entity placed = world.Create(WorldTransform::At({4, 5, 6}));
    world.Add(muzzle, ParentData{gun});
    world.Add(gun, ParentData{body});
    const auto distance = [&](Entity entity, Vec3 point) {
        return glm::distance(world.Get<WorldTransform>(entity).Position(), point);
    };

    world.Update();
    // The gun turns (1, 0, 0) to (0, 1, 0) and moves it to (2, 1, 0). The body scales that to (-2,
    // 3, 0) and moves it to (8, 13, 1).
    EXPECT_LT(distance(muzzle, {8, 13, 1}), 1e-4f);
    EXPECT_EQ(distance(placed, {4, 5, 6}), 0);

    // The gun still names the destroyed body as its parent. It must stay where it last was, not
    // fall back to its own (2, 0, 0), and the muzzle must stay with it.
    world.Destroy(body);
    world.Update();
    EXPECT_LT(distance(gun, {8, 10, 1}), 1e-4f);
    EXPECT_LT(distance(muzzle, {8, 13, 1}), 1e-4f);
}

} // namespace
} // namespace Engine
