#pragma once

#include "engine/assets/Asset.h"
#include "engine/data/Reader.h"
#include "engine/data/Record.h"
#include "engine/gfx/Sprite.h"
#include "game/Gloamrun.h"

#include <optional>

namespace Gloamrun {

// A tile of a tileset. Its type names its sprite in the atlas "Tiles", and its properties are these fields.
struct MapTile {
    // Only markers, which make up the grids, have these two.
    std::optional<bool> IsWalkable;
    int Cost = 0;
    // A tile with templates draws nothing, and places one of them on its cell.
    std::vector<std::string> Prefabs;
    float PerlinScale = 0.5f;
    FIELDS(IsWalkable, Cost, Prefabs, PerlinScale)

    Asset<Engine::Sprite> Sprite;

    // Chosen by noise, so that neighbours are alike and a cell always gets the same.
    const std::string& PrefabAt(Int2 cell) const;
};

// The cells of a layer that are not empty, counted from the bottom left.
using TileCells = std::vector<std::pair<Int2, const MapTile*>>;

// The tiles of one map, by the numbers that its layers use.
class TiledTiles {
public:
    void Read(const Json& tilesets, Reader& reader);
    TileCells ReadCells(const Json& layer, Int2 size, Reader& reader) const;

private:
    void ReadTileset(const Json& tileset, int64_t firstNumber, Reader& reader);

    std::unordered_map<int64_t, MapTile> m_Tiles;
};

} // namespace Gloamrun
