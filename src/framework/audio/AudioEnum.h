#pragma once

#include "engine/core/NamedEnum.h"

namespace QuorvexFramework {

// The groups that sounds are played in, each with a volume of its own.
NAMED_ENUM(SoundModuleType, Music, Sound, UISound);

// Every sound of the game. A name is also the clip's address; its prefix says where the clip is filed, while the
// caller chooses the group that it plays in.
// clang-format off
NAMED_ENUM(AudioEnum, None,

    Music_Boss, Music_BattleMusic, Music_MotherBase,

    Sound_Punch1, Sound_Punch2, Sound_Punch3, Sound_Punch4, Sound_BulletHitBody1, Sound_BulletHitBody2,
    Sound_BulletHitBody3, Sound_BulletHitBody4, Sound_BulletHitBody5, Sound_BulletHitBody6, Sound_BulletHitBody7,
    Sound_BulletHitBody8, Sound_BulletHitBody9, Sound_GunShot, Sound_SOTGunShot, Sound_ManholeCover, Sound_Clock,
    Sound_Moans_1, Sound_Moans_2, Sound_Chomp_1, Sound_Chomp_2, Sound_HugeExplosion, Sound_Punch5, Sound_BreakDoor1,
    Sound_BreakDoor2, Sound_FallDown1, Sound_FallDown2, Sound_FallDown3, Sound_ZombieDog, Sound_Ember, Sound_Hedgehog,
    Sound_Creeper, Sound_Spitter, Sound_Witch, Sound_Fungal, Sound_Pregnant, Sound_Armor, Sound_Axeman, Sound_Mud,
    Sound_Smoker, Sound_Miner, Sound_Sweller, Sound_Freedom, Sound_Cocoon, Sound_Bramble, Sound_Scorpion, Sound_Suture,
    Sound_Athlete, Sound_Revenant, Sound_Traker,

    UISound_UpgradeBtn, UISound_Testttt, UISound_InputText, UISound_MetalCollision, UISound_StoreBtn,
    UISound_TreeFallDown, UISound_SubBtn, UISound_2, UISound_DialogShow, UISound_DialogShow1, UISound_LevelDialogShow,
    UISound_Stamp, UISound_IronBtn, UISound_PaperBtn, UISound_OpenMap, UISound_EnterMotherBase, UISound_Dial,
    UISound_PhoneVibrate, UISound_GSMNoise, UISound_NewMessage, UISound_TapPhone, UISound_OpenPhone, UISound_Defeat,
    UISound_BlogInteractiveActive, UISound_BlogInteractiveInActive, UISound_ClosePhone, UISound_ClickMapPoint,
    UISound_OpenTrend, UISound_Victory, UISound_PickUpWoodBoard, UISound_PutDownWoodBoard, UISound_PaperDialogShow,
    UISound_SelectUnit, UISound_SelectUnit1, UISound_SelectUnit2, UISound_536782__fulbrecant__flip, UISound_UseSkill,
    UISound_EditText, UISound_TearOffReward, UISound_AchievementTip, UISound_Coins, UISound_BiologicalMaterial,
    UISound_BuildingMaterial, UISound_Inspiration, UISound_Stardust, UISound_ClickApp, UISound_CaptureScreen,
    UISound_Slider, UISound_PanelClose, UISound_PanelOpen, UISound_RewardItem, UISound_ShipHorn, UISound_SkillEffect);
// clang-format on

} // namespace QuorvexFramework
