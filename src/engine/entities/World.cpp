/*
 * Builds the tree of systems that makes up a frame and owns every system in it. Groups only refer
 * to their members, while `Adopt` stores, names and seeds each one. A frame runs the outermost
 * group, whose members play back commands before and after the game's systems.
 */
#include "engine/entities/World.h"

#include "engine/entities/TypeName.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine {
namespace {

class PlaybackSystem final : public EntitySystem {
public:
    explicit PlaybackSystem(CommandBuffer& commands) : m_Commands(commands) {}

private:
    void Update(World&) override { m_Commands.Playback(); }

    CommandBuffer& m_Commands;
};

void AppendProfile(std::string& report, const EntitySystem& system, int depth, int frames)
{
    constexpr int IndentWidth = 2;
    // The empty string is padded to the indent, so a system at depth 2 is set in by four spaces.
    report += fmt::format("{:9.4f} ms  {:{}}{}\n", system.ProfiledMilliseconds() / frames, "", depth * IndentWidth,
                          system.Name());
    if (const auto* group = dynamic_cast<const SystemGroup*>(&system)) {
        for (const EntitySystem* member : group->Members())
            AppendProfile(report, *member, depth + 1, frames);
    }
}

} // namespace

World::World(uint32_t seed) : m_Seed(seed)
{
    // The order of these calls is the order of the frame: begin commands, systems, end commands.
    m_Frame = &static_cast<SystemGroup&>(Adopt(new SystemGroup, "Frame"));
    m_Frame->Add(Adopt(new PlaybackSystem(m_BeginCommands), "BeginFrameCommands"));
    m_Systems = &AddGroup(*m_Frame, "Systems");
    m_Frame->Add(Adopt(new PlaybackSystem(m_EndCommands), "EndFrameCommands"));
}

// A system may have asked for others while it was made, so they go in the reverse order.
World::~World()
{
    while (!m_OwnedSystems.empty()) {
        // The system is moved out first and dies at the end of the round, when its entry has
        // already left the list.
        const std::unique_ptr<EntitySystem> last = std::move(m_OwnedSystems.back().Instance);
        m_OwnedSystems.pop_back();
    }
}

SystemGroup& World::AddGroup(SystemGroup& parent, std::string name)
{
    auto& group = static_cast<SystemGroup&>(Adopt(new SystemGroup, std::move(name)));
    parent.Add(group);
    return group;
}

void World::Update()
{
    m_Frame->Run(*this);
}

void World::Clear()
{
    DestroyAll();
    for (const OwnedSystem& system : m_OwnedSystems)
        system.Instance->ReleaseMemory();
    m_BeginCommands.ReleaseMemory();
    m_EndCommands.ReleaseMemory();
}

void World::Reseed(uint32_t seed)
{
    // Stored first, because `Seed` reads it, and so do systems that are made later.
    m_Seed = seed;
    for (const OwnedSystem& system : m_OwnedSystems)
        Seed(*system.Instance);
}

std::string World::ProfileReport(int frames) const
{
    std::string report;
    // Zero or negative frame counts are taken as 1, which avoids a division by zero.
    AppendProfile(report, *m_Frame, 0, std::max(1, frames));
    return report;
}

EntitySystem* World::FindSystem(const std::type_info& type) const
{
    // Within one program a type has one `type_info`; comparing them by value would compare names.
    const auto found = std::find_if(m_OwnedSystems.begin(), m_OwnedSystems.end(),
                                    [&type](const OwnedSystem& system) { return system.Type == &type; });
    return found == m_OwnedSystems.end() ? nullptr : found->Instance.get();
}

EntitySystem& World::Adopt(EntitySystem* system, std::string name)
{
    // The constructor has already run by now, so systems that it asked for stand earlier in the
    // list and outlive this one. `typeid` of the object gives its actual class, which `FindSystem`
    // compares.
    m_OwnedSystems.push_back({&typeid(*system), std::unique_ptr<EntitySystem>(system)});
    // The name must be set before seeding, which derives the generator from it.
    system->m_Name = name.empty() ? UnqualifiedName(typeid(*system)) : std::move(name);
    Seed(*system);
    return *system;
}

// Going by the name keeps a system's numbers the same when other systems come and go.
void World::Seed(EntitySystem& system) const
{
    JobRandom random(m_Seed);
    for (const char letter : system.Name())
        random = random.ForIndex(letter);
    system.m_Random = random;
}

} // namespace Engine
