#pragma once

// The z of what lies flat under the battle. Larger is further back, and a sprite's z is a tenth of its y.
namespace Gloamrun::Depths {

// The top ground layer lies here, and the others behind it.
inline constexpr float Ground = 100;
inline constexpr float Blood = 99;

} // namespace Gloamrun::Depths
