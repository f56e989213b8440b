#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Handle.h"
#include "game/Gloamrun.h"

namespace Engine {
class DynamicMesh;
class Material;
} // namespace Engine

namespace Gloamrun {

// A scene object that shows many small plain quads in one draw. When all slots are taken, the oldest is used again.
class ParticleHandler {
public:
    static constexpr int MaxParticle = 15000;

    ParticleHandler(std::string name, Asset<Material> material);
    ~ParticleHandler();
    ParticleHandler(const ParticleHandler&) = delete;
    ParticleHandler& operator=(const ParticleHandler&) = delete;

    // Gives the slot that it took. Angles are degrees, rounded to whole ones.
    int AddParticle(Vec2 position, float angle, Vec2 halfSize);
    // Moves a slot's quad, whose colour and texture stay as taking it made them. Jobs may call this, each for slots of
    // their own.
    void UpdateParticle(int slot, Vec2 position, float angle, Vec2 halfSize);

private:
    Handle<DynamicMesh> m_Mesh;
    int m_Index = 0; // The next slot to take.
};

} // namespace Gloamrun
