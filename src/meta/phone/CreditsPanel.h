#pragma once

#include "player/world/UserWorld.h"
#include "ui/core/ApplicationPanel.h"

namespace Gloamrun {

// The makers of the game, scrolling by themselves after a pause.
class CreditsPanel : public ApplicationPanel<Credits> {
public:
    static constexpr float PauseSeconds = 5;
    static constexpr float StartSpeed = 0.03f;

    Handle<ScrollView> ScrollRect;
    float OpenTime = 0;
    // In normalized positions per second.
    float Speed = 0;
    FIELDS(ScrollRect, OpenTime, Speed)

    void Show() override;

private:
    void OnUpdate() override;
};

} // namespace Gloamrun
