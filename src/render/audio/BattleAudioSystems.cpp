/*
 * Sets up each kind of battle sound as a filter for the entities that call for it and a ration
 * that limits how often it is heard. The counting, starting and releasing are done by the shared
 * EntityAudioSystem, so the constructors here hold nothing but tuning. Most filters look for
 * short-lived request entities; broken doors and moaning zombies are counted directly.
 */
#include "render/audio/BattleAudioSystems.h"

#include "battle/core/DeathComponents.h"
#include "battle/core/UnitComponents.h"
#include "render/audio/AudioTags.h"

namespace Gloamrun {
namespace {

using enum AudioEnum;

// With this value the number of sounds playing at once is bounded by MaxAudioCount alone, which
// counts the playing ones too.
constexpr int Unlimited = 999999;

// For blows and shots, which follow hard on one another.
SoundRation Rapid(SoundRation ration)
{
    // At 60 frames a second a frame lasts longer than this interval, so a new sound can start in
    // every frame with events.
    ration.PlayingAudioMinInterval = 0.01f;
    ration.MaxColdDownTime = 0.1f;
    return ration;
}

// For sounds that would soon grow tiresome.
SoundRation Sparse(std::vector<AudioEnum> variants)
{
    // A place stays taken while its sound plays and for another 4 to 10 seconds, and no more than
    // two sounds play together.
    return {.AudioEnumsList = std::move(variants),
            .MaxPlayingAudioCount = 2,
            .MaxAudioCount = 10,
            .PlayingAudioMinInterval = 0.1f,
            .MinColdDownTime = 4,
            .MaxColdDownTime = 10};
}

} // namespace

// One hit opens 10 places and three hits open all 30; a fourth adds none.
BulletHitBodyAudioSystem::BulletHitBodyAudioSystem(World& world)
    : EntityAudioSystem(world, EntityFilter().All<AudioData, BulletHitBody>(),
                        Rapid({.AudioEnumsList = {Sound_BulletHitBody1, Sound_BulletHitBody2, Sound_BulletHitBody3,
                                                  Sound_BulletHitBody4, Sound_BulletHitBody5, Sound_BulletHitBody6,
                                                  Sound_BulletHitBody7, Sound_BulletHitBody8, Sound_BulletHitBody9},
                               .EntityCountScale = 10,
                               .MaxPlayingAudioCount = Unlimited,
                               .MaxAudioCount = 30}))
{
}

HumanGunShotAudioSystem::HumanGunShotAudioSystem(World& world)
    : EntityAudioSystem(world, EntityFilter().All<AudioData, HumanGunShot>(),
                        Rapid({.AudioEnumsList = {Sound_GunShot},
                               .EntityCountScale = 10,
                               .MaxPlayingAudioCount = Unlimited,
                               .MaxAudioCount = 30}))
{
}

// A single punch opens 2 places, and from eight punches on the cap of 15 applies, but just 3
// sounds play at once.
HumanPunchAudioSystem::HumanPunchAudioSystem(World& world)
    : EntityAudioSystem(world, EntityFilter().All<AudioData, HumanPunch>(),
                        Rapid({.AudioEnumsList = {Sound_Punch1, Sound_Punch2, Sound_Punch3, Sound_Punch4},
                               .EntityCountScale = 2,
                               .MaxPlayingAudioCount = 3,
                               .MaxAudioCount = 15}))
{
}

ZombieAttackAudioSystem::ZombieAttackAudioSystem(World& world)
    : EntityAudioSystem(world, EntityFilter().All<AudioData, ZombieBit>(),
                        Rapid({.AudioEnumsList = {Sound_Chomp_1, Sound_Chomp_2},
                               .EntityCountScale = 2,
                               .MaxPlayingAudioCount = 3,
                               .MaxAudioCount = 10}))
{
}

// The filter does without AudioData because the tag sits on the door itself: EndEntityAudioSystem
// destroys whatever carries AudioData, and the door would go with it.
BreakDoorAudioSystem::BreakDoorAudioSystem(World& world)
    : EntityAudioSystem(world, EntityFilter().All<OnBreakDoor>(),
                        Rapid({.AudioEnumsList = {Sound_BreakDoor1, Sound_BreakDoor2},
                               .EntityCountScale = 10,
                               .MaxPlayingAudioCount = 2,
                               .MaxAudioCount = 5}))
{
}

UnitFallDownAudioSystem::UnitFallDownAudioSystem(World& world)
    : EntityAudioSystem(world, EntityFilter().All<AudioData, FallDown>(),
                        Sparse({Sound_FallDown1, Sound_FallDown2, Sound_FallDown3}))
{
}

// Needs no request entity: as long as one zombie is alive there is something to count, so moans go
// on at the pace that the ration allows.
MoanAudioSystem::MoanAudioSystem(World& world)
    : EntityAudioSystem(world, EntityFilter().All<ZombieData>().None<Dead>(), Sparse({Sound_Moans_1, Sound_Moans_2}))
{
}

} // namespace Gloamrun
