/*
 * Moves blood drops under gravity until they land. Each drop's motion sits in `m_Agents` under the
 * slot number that the base class gave its quad. Spawning fills both, and the update steps the
 * drops in parallel jobs, each writing only its own slot.
 */
#include "render/blood/BloodHandler.h"

#include "battle/core/TimeSystem.h"
#include "config/Constant.h"
#include "engine/entities/Jobs.h"

namespace Gloamrun {
namespace {

constexpr float WoundHeight = 0.5f;
constexpr float SmallestSize = 0.05f;
constexpr float LargestSize = 0.1f;
// Most slots hold stains, which cost next to nothing.
constexpr int DropsPerBatch = 512;

} // namespace

BloodHandler::BloodHandler(Asset<Material> material, uint32_t seed)
    : ParticleHandler("BloodHandler", std::move(material)), m_Random(seed)
{
    m_Agents.reserve(MaxParticle);
}

void BloodHandler::Spawn(float x, float y, int count)
{
    for (int spawned = 0; spawned < count; ++spawned) {
        const Blood drop = NewDrop({x, y});
        const int slot = AddParticle(drop.Pos, 0, Vec2(drop.Size));
        // Slots come in order from 0, so a new one is at most one past the end. After the ring
        // wraps, the drop in that slot is overwritten.
        if (slot == std::ssize(m_Agents))
            m_Agents.emplace_back();
        m_Agents[slot] = drop;
    }
}

Blood BloodHandler::NewDrop(Vec2 hit)
{
    Blood drop{.Pos = {hit.x, hit.y + WoundHeight}};
    drop.Force.x = m_Random.NextFloat(-1, 1);
    drop.Force.y = m_Random.NextFloat(3, 5);
    drop.Size = m_Random.NextFloat(SmallestSize, LargestSize);
    // Most drops land close to the feet, and a few up to half a unit off.
    const float spread = std::pow(0.5f, m_Random.NextFloat() * Pi);
    // A first draw of 0.5 gives a spread of about 0.34, so the floor lies within 0.17 of the hit.
    drop.FloorY = hit.y + (m_Random.NextFloat() - 0.5f) * spread;
    return drop;
}

void BloodHandler::Update()
{
    const float deltaTime = TimeSystem::DeltaTime();
    Jobs::For(static_cast<int>(m_Agents.size()), DropsPerBatch, [&](int slot) {
        Blood& drop = m_Agents[slot];
        if (drop.HasHitFloor)
            return;
        // Tested before the step, so a drop rests where its last step left it, at or a little
        // below its floor.
        if (drop.Pos.y <= drop.FloorY) {
            drop.HasHitFloor = true;
            return;
        }
        drop.Force.y += Constant::Gravity.y * deltaTime;
        drop.Pos += drop.Force * deltaTime;
        UpdateParticle(slot, drop.Pos, 0, Vec2(drop.Size));
    });
}

} // namespace Gloamrun
