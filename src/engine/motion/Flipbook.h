#pragma once

#include "engine/assets/Asset.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace Engine {

// Shows numbered sprites in turn on its object's scene sprite or image, from the first whenever it is enabled. An image
// takes each frame's own size.
class Flipbook : public Component {
public:
    std::string Frames; // "World/zombie_move" stands for "World/zombie_move_0", "World/zombie_move_1" and so on.
    float FramesPerSecond = 10;
    bool Loop = true; // Otherwise the last frame stays.
    FIELDS(Frames, FramesPerSecond, Loop)
    void OnLoaded();

protected:
    void OnEnabled() override;
    void OnUpdate() override;

private:
    void Show() const;

    std::vector<Asset<Sprite>> m_Sprites;
    float m_Seconds = 0;
};

} // namespace Engine
