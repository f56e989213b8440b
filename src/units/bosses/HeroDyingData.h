#pragma once

namespace Gloamrun {

// The dead boss's thunder has been called.
struct HeroDyingData {};

} // namespace Gloamrun
