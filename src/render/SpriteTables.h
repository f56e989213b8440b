#pragma once

namespace Gloamrun {

class ConfigComponent;

// Bakes all of `ReadOnlySpriteData` and `ReadOnlyParticleData` from the loaded configuration, which must outlive them.
// A failure is logged and thrown on.
void BakeSpriteTables(const ConfigComponent& config);

} // namespace Gloamrun
