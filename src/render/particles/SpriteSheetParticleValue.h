#pragma once

#include "engine/core/NamedEnum.h"

namespace Gloamrun {

// A particle's id, which is its position in the particle database.
NAMED_ENUM(SpriteSheetParticleValue, BecomeZombie, Shining, Fire1, Fire3, Fire2, Smoker_smoker, Smoke1, Smoke3, Smoke2,
           BigDoorBreaking, SideDoorBreaking, DoorBreaking, HumenFighting, ZombieBitting, MacheteWeaponAttack,
           ItemBreaking, SpitterAttack, BlueOpenFire, YellowOpenFire, EnergySparking, Select, Flag, ElectricShock,
           LanceElectric, FlamePath, Burning, OilBomb, OilTerrain, ZombieInWater, ZombiePowerUp, Shining2,
           LimitTimeTarget, DestructibleTarget, KillTarget, FungalAttack, ZombieInWaterDam, Dog_Barking,
           EntanglEnemySoul, Claymore, Boming1, Boming2, Boming3, GunRain, CatHatShadow, IdolDancing, IdolUltimate,
           IdolCircularSoundWave, CatHatWind, IdolStageFire, Ghost, IdolMike, IdolFireStar, Smoker_dying, WitchPotion,
           MissionTarget_Base, MissionTarget_Front, HeroDyingThunder, WitchSmoke, FriendMark, Armor, BrambleAtk,
           MissTip, Blinding, MudDying, Inspiration, MagicNobleBooming, MagicNobleFlowerDying, MagicNobleAppear,
           MagicNobleFlowerWind, MagicNobleFlowerSign, NeutralMark, Torpedo);

} // namespace Gloamrun
