#pragma once

#include "engine/assets/Asset.h"
#include "engine/gfx/Sprite.h"

#include <map>

namespace Engine {

// A baked picture and the sprites in it. Its address is its name, such as "World", or another name given to it.
class Atlas {
public:
    using SpriteMap = std::map<std::string, std::shared_ptr<const Sprite>, std::less<>>;

    static std::shared_ptr<Atlas> LoadAsset(const std::string& address);

    // Gives null, and logs nothing, for a name that the atlas lacks.
    Asset<Sprite> Find(std::string_view name) const;

    const SpriteMap& Sprites() const { return m_Sprites; }
    const std::shared_ptr<Texture>& Image() const { return m_Image; }

private:
    std::string m_Address;
    std::shared_ptr<Texture> m_Image;
    SpriteMap m_Sprites;
};

} // namespace Engine
