#pragma once

#include "engine/gfx/Drawable.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

// The game's name and emblem.
class TitleCard : public Drawable {
public:
    void Draw(DrawList& list) override;

protected:
    void OnCreated() override;
};

} // namespace Gloamrun
