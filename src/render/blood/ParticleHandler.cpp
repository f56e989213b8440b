/*
 * Keeps a ring of quads in one dynamic mesh. Adding writes a whole quad at the next slot, while
 * updating only places an existing one anew. Both take their rotation from a shared table with one
 * entry per whole degree.
 */
#include "render/blood/ParticleHandler.h"

#include "engine/gfx/DynamicMesh.h"
#include "engine/scene/SceneObject.h"
#include "render/Depths.h"

namespace Gloamrun {
namespace {

constexpr int FullTurn = 360;

const Affine& CachedRotation(float degrees)
{
    // Built on the first call; C++ makes other threads wait for that, so jobs may call this at
    // once.
    static const auto rotations = [] {
        std::array<Affine, FullTurn> table;
        for (int angle = 0; angle < FullTurn; ++angle)
            table[angle] = Affine::From({}, static_cast<float>(angle), {1, 1});
        return table;
    }();
    // Blood never turns.
    if (degrees == 0)
        return rotations[0];
    // `%` keeps the sign, hence the added turn: -90 becomes 270, and 359.6 rounds to 360 and wraps
    // to 0.
    return rotations[(std::lrint(degrees) % FullTurn + FullTurn) % FullTurn];
}

Affine Placement(Vec2 position, float degrees)
{
    Affine placement = CachedRotation(degrees);
    placement.Origin = position;
    return placement;
}

} // namespace

ParticleHandler::ParticleHandler(std::string name, Asset<Material> material)
    : m_Mesh(SceneObject::Create(std::move(name)).Add<DynamicMesh>())
{
    m_Mesh->Object().SetPosition(Vec3{0, 0, Depths::Blood});
    m_Mesh->Effect = std::move(material);
    m_Mesh->Quads.reserve(MaxParticle);
}

ParticleHandler::~ParticleHandler()
{
    if (m_Mesh)
        m_Mesh->Object().Destroy();
}

int ParticleHandler::AddParticle(Vec2 position, float angle, Vec2 halfSize)
{
    const int slot = m_Index;
    // Slot 14999 is followed by 0, so the list never outgrows its reserve.
    m_Index = (m_Index + 1) % MaxParticle;
    if (slot == std::ssize(m_Mesh->Quads))
        m_Mesh->Quads.emplace_back();
    m_Mesh->Quads[slot] = Quad::From({-halfSize, halfSize}, {}, Color::White(), Placement(position, angle));
    return slot;
}

void ParticleHandler::UpdateParticle(int slot, Vec2 position, float angle, Vec2 halfSize)
{
    m_Mesh->Quads[slot].Place({-halfSize, halfSize}, Placement(position, angle));
}

} // namespace Gloamrun
