#pragma once

namespace Gloamrun {

class ConfigComponent;
class ResourceComponent;

// Bakes all of `ReadOnlySpriteData` and `ReadOnlyParticleData` from the loaded configuration, which must outlive them.
// A failure is logged and thrown on.
void BakeSpriteTables(const ConfigComponent& config);

// After the bake: loads the material of the entity world and gives it the atlas. Sprites show from the next frame on.
void LoadUnitMaterial(ResourceComponent& resource);

} // namespace Gloamrun
