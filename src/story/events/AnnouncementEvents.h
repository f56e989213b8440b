#pragma once

#include "engine/scene/SceneObject.h"
#include "story/Event.h"

namespace Gloamrun {

class Props;

// The first three show the player something that is already owned, and wait until it has been read. They grant
// nothing, and show nothing that is not owned.
struct UnlockZombie : Event {
    int ZombieId = 0;
    FIELDS(ZombieId)

    explicit UnlockZombie(int zombieId = 0) : ZombieId(zombieId) {}
    Routine Invoke() const override;
};

struct UnlockSkill : Event {
    int SkillId = 0;
    FIELDS(SkillId)

    explicit UnlockSkill(int skillId = 0) : SkillId(skillId) {}
    Routine Invoke() const override;
};

struct UnlockItem : Event {
    int ItemId = 0;
    FIELDS(ItemId)

    explicit UnlockItem(int itemId = 0) : ItemId(itemId) {}
    Routine Invoke() const override;
};

// Tells that a kind has the experience for its next level.
struct ZombieExpFull : Event {
    int ZombieId = 0;
    FIELDS(ZombieId)

    explicit ZombieExpFull(int zombieId = 0) : ZombieId(zombieId) {}
    Routine Invoke() const override;
};

// Taps a pick-up for the player, and waits until it is gone. Only code makes these.
struct ClaimItem : Event {
    Handle<Gloamrun::Props> Props;

    explicit ClaimItem(Handle<Gloamrun::Props> prop) : Props(prop) {}
    Routine Invoke() const override;
};

} // namespace Gloamrun
