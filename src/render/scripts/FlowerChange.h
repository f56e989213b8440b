#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "game/Gloamrun.h"

namespace Engine {
class Template;
} // namespace Engine

namespace Gloamrun {

// Scatters animated items all over its screen canvas. Each removes itself when its animation ends.
class FlowerChange : public Component {
public:
    Asset<Template> Item;
    FIELDS(Item)

    Routine Create(int count);

protected:
    void OnStarted() override;

private:
    void AddItem(Vec2 position);
};

} // namespace Gloamrun
