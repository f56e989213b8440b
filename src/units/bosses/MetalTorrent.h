#pragma once

#include "engine/data/Record.h"
#include "engine/entities/Entity.h"
#include "game/Gloamrun.h"
#include "units/frame/LogicStatus.h"

namespace Gloamrun {

NAMED_ENUM(MetalTorrentBehavior, NormalAttack, TrackerBullet, ThrowClaymore, BulletRain);

struct MetalTorrent {
    MetalTorrentBehavior Behavior{};
    Gloamrun::LogicStatus LogicStatus{};
    float StatusTime = 0;
    int UseSkillCount = 0; // Frames of the current behaviour in which he acted.

    FIELDS(Behavior, LogicStatus, StatusTime, UseSkillCount)
};

// The boss has been prepared.
struct MetalTorrentState {};

// On the boss: a claymore that he has thrown.
struct MetalTorrentClaymoreBuffer {
    static constexpr bool IsBufferElement = true;

    Entity Value;
};

struct MetalTorrentGunRain {
    Entity Creator;
    float Radius = 0;
    int BulletPerFrame = 0;
};

} // namespace Gloamrun
