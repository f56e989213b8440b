#pragma once

namespace Gloamrun {

// An entity with this tag and one of those below asks for one sound, and lives for one frame.
struct AudioData {};

struct BulletHitBody {};
struct FallDown {};
struct HumanGunShot {};
struct HumanPunch {};
struct ZombieBit {};

// On a door that has just broken.
struct OnBreakDoor {};

} // namespace Gloamrun
