#pragma once

#include "battle/core/DOTSEvent.h"
#include "engine/entities/EntitySystem.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

// Walks units along their behaviour chains and has them perform each element.
class BehaviorSystem final : public EntitySystem {
public:
    struct CreateChatText {
        Entity Creator;
        std::string Content;

        void Action() const;
    };

    explicit BehaviorSystem(World& world);

    DOTSEvent<CreateChatText> OnCreateChatTextEvents;

private:
    void Update(World& world) override;
    void PerformElements(World& world);
};

} // namespace Gloamrun
