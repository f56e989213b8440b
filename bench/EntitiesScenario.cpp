// The entity store against plain checked arrays, on the same work: a five-component pass with a None filter, random
// look-ups and tag changes. It also times queries that match nothing.

#include "Scenario.h"
#include "engine/core/Math.h"
#include "engine/entities/World.h"

#include <array>
#include <stdexcept>
#include <utility>

namespace Bench {
namespace {

using namespace Engine;

constexpr int DefaultEntityCount = 20'000;
constexpr int ComponentCount = 22;
constexpr int LookUpCount = 100'000;
constexpr int TagChangeCount = 2'000;
constexpr int EmptyQueryCount = 200;

// The number only serves to make distinct types. All of them hold the same single vector, so the
// store sees 22 different components of equal size.
template <int Number>
struct Data {
    Vec4 Value{1};
};

struct Resting {};
struct Rare {};
struct Absent {};

void Blend(Vec4& target, const Vec4& a, const Vec4& b, const Vec4& c, const Vec4& d)
{
    // From all ones the target becomes 0.5 + 1 - 0.25 = 1.25, then 1.375, and it approaches 1.5.
    // The values thus stay bounded however many frames are run.
    target = target * 0.5f + a * b - c * d * 0.25f;
}

// Both sides replay these same lists in every frame, which is what makes their sums comparable.
struct Workload {
    std::vector<Entity> LookUps;
    std::vector<Entity> TagChanges;
};

// Kept out of line, so that neither side's sum is spilled to memory because of the calls around the loop.
template <class Function>
[[gnu::noinline]] double SumLookUps(const Workload& work, const Function& lookUp)
{
    double sum = 0;
    for (const Entity entity : work.LookUps) {
        // An entity without the value adds nothing; both sides signal that with a null pointer.
        if (const Vec4* value = lookUp(entity))
            sum += value->x;
    }
    return sum;
}

// The yardstick for the store: one array for each component, indexed directly by the entity's
// index, with a version and a bit mask for each slot to check against.
class PlainArrays {
public:
    // Every slot starts at version 1 with all the data and no resting tag, as the new entities do
    // in the store.
    explicit PlainArrays(size_t slots) : m_Versions(slots, 1), m_Masks(slots, AllData)
    {
        m_Columns.fill(std::vector<Vec4>(slots, Vec4(1)));
    }

    double Step(const Workload& work)
    {
        // Slot 0 is passed over, and the arrays are made one longer than the number of entities.
        // This relies on the store giving its first entities the indices from 1 on.
        for (size_t slot = 1; slot < m_Masks.size(); ++slot) {
            // One comparison tests both conditions: the five data bits must be set and the resting
            // bit must be clear. Other data bits are masked away and don't matter.
            if ((m_Masks[slot] & (PassData | RestingBit)) == PassData)
                Blend(m_Columns[0][slot], m_Columns[1][slot], m_Columns[2][slot], m_Columns[3][slot],
                      m_Columns[4][slot]);
        }
        const double sum = SumLookUps(work, [this](Entity entity) {
            return Exists(entity) && (m_Masks[entity.Index] & 1) ? &m_Columns[0][entity.Index] : nullptr;
        });
        for (const Entity entity : work.TagChanges) {
            // An entity that was picked twice is flipped twice and ends as it began. The store's
            // Step below does the same by looking at the tag before each change, so the two sides
            // stay in step.
            if (Exists(entity))
                m_Masks[entity.Index] ^= RestingBit;
        }
        return sum;
    }

private:
    static constexpr uint32_t RestingBit = 1 << ComponentCount;
    // The resting bit is bit 22, just above the data, so one less than it has exactly the low 22
    // bits set.
    static constexpr uint32_t AllData = RestingBit - 1;
    static constexpr uint32_t PassData = 0b11111;

    bool Exists(Entity entity) const
    {
        // The bounds check must come first, because it guards the index into the versions.
        return entity.Index < m_Versions.size() && m_Versions[entity.Index] == entity.Version;
    }

    std::vector<uint32_t> m_Versions;
    std::vector<uint32_t> m_Masks;
    std::array<std::vector<Vec4>, ComponentCount> m_Columns;
};

// Does the same three jobs in the same order as PlainArrays::Step. The sum is taken before the
// tags change, so a change of tag first shows in the next frame's pass. Altering one of the two
// alone would make the check in Run throw.
double Step(World& world, const Workload& work)
{
    world.Query<Data<0>, Data<1>, Data<2>, Data<3>, Data<4>>().None<Resting>().ForEach(
        [](Data<0>& target, Data<1>& a, Data<2>& b, Data<3>& c, Data<4>& d) {
            Blend(target.Value, a.Value, b.Value, c.Value, d.Value);
        });
    const double sum = SumLookUps(work, [&world](Entity entity) {
        const auto* data = world.Find<Data<0>>(entity);
        return data ? &data->Value : nullptr;
    });
    for (const Entity entity : work.TagChanges) {
        if (world.Has<Resting>(entity))
            world.Remove<Resting>(entity);
        else
            world.Add<Resting>(entity);
    }
    return sum;
}

// Half of the queries want a type that no entity has, and half one whose few entities are all filtered out.
void RunEmptyQueries(World& world)
{
    const auto fail = [](Data<0>&) { throw std::logic_error("An empty query matched."); };
    // Each round runs two queries, hence the step of two: 200 queries in all.
    for (int count = 0; count < EmptyQueryCount; count += 2) {
        world.Query<Data<0>>().All<Data<1>, Absent>().None<Resting>().ForEachParallel(fail);
        // A few entities do carry Rare, but all of them also have Data<2>, so the filter leaves
        // none.
        world.Query<Data<0>>().All<Data<1>, Rare>().None<Data<2>>().ForEachParallel(fail);
    }
}

// Unpacks the numbers 0 to 21 into one Create call, so that each entity is born with all its
// components and isn't extended one by one.
template <int... Numbers>
Entity CreateWithData(World& world, std::integer_sequence<int, Numbers...>)
{
    return world.Create<Data<Numbers>...>();
}

std::vector<Entity> Pick(const std::vector<Entity>& entities, int count, JobRandom& random)
{
    // Draws with repetition, so the same entity can occur several times. The list to pick from
    // must not be empty.
    std::vector<Entity> picked(count);
    for (Entity& entity : picked)
        entity = entities[random.NextInt(static_cast<int>(entities.size()))];
    return picked;
}

void Run(const Options& options, Report& report)
{
    constexpr int RareCount = 10;
    World world;
    std::vector<Entity> entities(options.Units > 0 ? options.Units : DefaultEntityCount);
    for (Entity& entity : entities)
        entity = CreateWithData(world, std::make_integer_sequence<int, ComponentCount>());
    PlainArrays plain(entities.size() + 1);

    JobRandom random(options.Seed);
    const Workload work{Pick(entities, LookUpCount, random), Pick(entities, TagChangeCount, random)};
    for (const Entity entity : Pick(entities, RareCount, random))
        world.Add<Rare>(entity);

    Timings storeTimes, plainTimes, emptyTimes;
    for (int frame = 0; frame < options.Frames; ++frame) {
        double storeSum = 0, plainSum = 0;
        storeTimes.Measure([&] { storeSum = Step(world, work); });
        plainTimes.Measure([&] { plainSum = plain.Step(work); });
        emptyTimes.Measure([&] { RunEmptyQueries(world); });
        // An exact comparison of doubles works here because both sides go through the same Blend
        // and add the same values in the same order.
        if (storeSum != plainSum)
            throw std::logic_error("The store and the arrays disagree.");
    }
    report.Add("median_ms", storeTimes.Median());
    report.Add("plain_median_ms", plainTimes.Median());
    report.Add("ratio", storeTimes.Median() / plainTimes.Median());
    // This is the time of all 200 queries together, in microseconds, not of a single one.
    report.Add("empty_queries_us", emptyTimes.Median() * 1000);
}

const Scenario scenario("entities", Run);

} // namespace
} // namespace Bench
