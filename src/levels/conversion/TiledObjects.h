#pragma once

#include "engine/data/Reader.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

// Leads from Tiled's pixels, which count down from the top left, to the world.
struct TiledFrame {
    // The spatial hash keeps its rows this many cells apart.
    static constexpr int SideLimit = 1000;

    Vec2 Origin;
    float Height;
    Vec2 TileSize;

    Vec2 ToWorld(Vec2 pixel) const { return Origin + Vec2(pixel.x / TileSize.x, Height - pixel.y / TileSize.y); }
};

// The custom properties of a map, layer, tile or object. "Scripts", and any text that looks like a list of numbers or
// of texts, is read as JSON.
Json ReadTiledProperties(const Json& owner, Reader& reader);

// Makes the properties fields of the template object's script `type`, except for those that concern the object itself.
void ApplyTiledProperties(Json& object, const std::string& type, Json properties);

// Turns the objects of a map into those of a template.
class TiledObjects {
public:
    // The data must outlive this.
    void Add(const Json& objects, bool areVisible);
    // Those without a "Parent", each with its children.
    Json::Array TakeTree(const TiledFrame& frame, Reader& reader);

private:
    struct Placed {
        const Json* Tiled;
        bool IsActive;
        Json Data;
        Vec3 Position{};
        Json Parent;
        std::vector<Placed*> Children;
        bool IsTaken = false;
    };

    static void Translate(Placed& placed, const TiledFrame& frame, Reader& reader);
    static Json Take(Placed& placed, Vec3 parentPosition, int depth);

    std::vector<Placed> m_Objects;
};

} // namespace Gloamrun
