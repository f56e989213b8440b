#include "engine/gfx/Atlas.h"

#include "engine/assets/Assets.h"
#include "engine/gfx/Texture.h"

namespace Engine {

namespace {

struct SpriteRecord {
    Vec4 Rect{}; // x, y, width and height, from the picture's top left.
    Vec4 Border{};
    Vec2 Pivot{0.5f, 0.5f};
    FIELDS(Rect, Border, Pivot)
};

struct AtlasRecord {
    // Set, the address is another name of that atlas, and the rest is unused.
    std::string Same;
    float PixelsPerUnit = 1;
    bool Smooth = false;
    OrderedMap<std::string, SpriteRecord> Sprites;
    FIELDS(Same, PixelsPerUnit, Smooth, Sprites)
};

} // namespace

std::shared_ptr<Atlas> Atlas::LoadAsset(const std::string& address)
{
    const ContentFile& file = ContentFiles::Require(address, ".atlas");
    const auto record = FromJson<AtlasRecord>(file.ReadJson(), file.Name);
    // Its sprites are those of the atlas named, with their addresses, on the same picture.
    if (!record.Same.empty()) {
        if (record.Same == address)
            throw DataError(fmt::format("{}: an atlas cannot be another name of itself", file.Name));
        return std::make_shared<Atlas>(*Assets::Require<Atlas>(record.Same));
    }

    auto atlas = std::make_shared<Atlas>();
    atlas->m_Address = address;
    atlas->m_Image = Texture::FromFile(ContentFiles::Require(address, ".png").Path,
                                       record.Smooth ? Filter::Smooth : Filter::Nearest);
    if (!atlas->m_Image)
        throw DataError(fmt::format("{}: its picture cannot be read", file.Name));

    for (const auto& [name, sprite] : record.Sprites) {
        const Vec2 size{sprite.Rect.z, sprite.Rect.w};
        const Vec2 corner{sprite.Rect.x, static_cast<float>(atlas->m_Image->Size().y) - sprite.Rect.y - size.y};
        atlas->m_Sprites[name] = std::make_shared<Sprite>(Sprite{
            .Name = name,
            .Image = atlas->m_Image,
            .Rect = {corner, corner + size},
            .Border = {sprite.Border[0], sprite.Border[1], sprite.Border[2], sprite.Border[3]},
            .Pivot = sprite.Pivot,
            .PixelsPerUnit = record.PixelsPerUnit,
        });
    }
    return atlas;
}

Asset<Sprite> Atlas::Find(std::string_view name) const
{
    return m_Sprites.contains(name) ? Assets::Load<Sprite>(fmt::format("{}/{}", m_Address, name)) : nullptr;
}

std::shared_ptr<const Sprite> Sprite::LoadAsset(const std::string& address)
{
    const size_t slash = address.find('/');
    if (slash == std::string::npos || !ContentFiles::Find(address.substr(0, slash), ".atlas"))
        throw DataError(fmt::format("no atlas for the sprite \"{}\"", address));

    const Asset<Atlas> atlas = Assets::Require<Atlas>(address.substr(0, slash));
    const auto found = atlas->Sprites().find(address.substr(slash + 1));
    if (found == atlas->Sprites().end())
        throw DataError(fmt::format("no sprite \"{}\"", address));

    // The sprite holds its atlas, so that one loaded later still shares this one's texture.
    return {std::make_shared<Asset<Atlas>>(atlas), found->second.get()};
}

} // namespace Engine
