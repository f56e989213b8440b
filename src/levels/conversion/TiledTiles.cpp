/*
 * Turns Tiled's tilesets and tile layers into cells that point at MapTile records. Read must run
 * first: it fills m_Tiles, keyed by the numbers that the layers use, and ReadCells looks each
 * number up there. The cells hold pointers into m_Tiles, so they must not outlive this object.
 */
#include "levels/conversion/TiledTiles.h"

#include "engine/assets/Assets.h"
#include "engine/core/Crypto.h"
#include "engine/core/Gzip.h"
#include "levels/conversion/TiledObjects.h"

#include <glm/gtc/noise.hpp>

#include <bit>

namespace Gloamrun {
namespace {

constexpr float NoiseShift = 100'000;

// Throws for data that cannot be unpacked.
std::vector<int64_t> ReadNumbers(const Json& layer, size_t cellCount)
{
    std::vector<int64_t> numbers;
    if (layer["encoding"].AsString() != "base64") {
        // An entry that is not a number becomes -1, which ReadCells reports as unknown, rather
        // than 0, which would pass as an empty cell.
        for (const Json& number : layer["data"].Items())
            numbers.push_back(number.AsInteger(-1));
        return numbers;
    }

    std::string bytes = Crypto::FromBase64(layer["data"].AsString());
    const std::string& compression = layer["compression"].AsString();
    if (compression == "gzip")
        bytes = Gzip::Decompress(bytes, cellCount * sizeof(uint32_t));
    else if (!compression.empty())
        throw DataError("the only compression that is read is gzip");

    // Tiled packs the numbers as little-endian 32-bit words, so copying the bytes straight over is
    // right only on a machine of the same order.
    static_assert(std::endian::native == std::endian::little);
    std::vector<uint32_t> words(bytes.size() / sizeof(uint32_t));
    std::copy_n(bytes.data(), words.size() * sizeof(uint32_t), reinterpret_cast<char*>(words.data()));
    return {words.begin(), words.end()};
}

} // namespace

const std::string& MapTile::PrefabAt(Int2 cell) const
{
    // Perlin noise runs from about -1 to 1 and is brought to 0 to 1. With four prefabs 0.6 gives
    // 2.4 and so index 2; the clamp keeps 1.0 from giving index 4. There must be at least one
    // prefab.
    const float noise = glm::perlin((Vec2(cell) + NoiseShift) * PerlinScale) / 2 + 0.5f;
    const int count = static_cast<int>(Prefabs.size());
    return Prefabs[std::clamp(FloorToInt(noise * count), 0, count - 1)];
}

// A tileset's file is looked up by its name among the content, wherever the map says that it lies.
void TiledTiles::Read(const Json& tilesets, Reader& reader)
{
    const Reader::Step step(reader, "tilesets");
    for (const Json& tileset : tilesets.Items()) {
        const int64_t firstNumber = static_cast<uint32_t>(tileset["firstgid"].AsInteger());
        const std::string& source = tileset["source"].AsString();
        // Without a source the tileset is embedded in the map itself.
        if (source.empty())
            ReadTileset(tileset, firstNumber, reader);
        else if (const ContentFile* file = ContentFiles::Find(std::filesystem::path(source).stem().string(), ".json"))
            ReadTileset(file->ReadJson(), firstNumber, reader);
        else
            reader.Fail(fmt::format("there is no tileset \"{}\"", source));
    }
}

void TiledTiles::ReadTileset(const Json& tileset, int64_t firstNumber, Reader& reader)
{
    for (const Json& data : tileset["tiles"].Items()) {
        const std::string& type = data["type"].AsString();
        const Reader::Step step(reader, type);
        // A tileset that starts at 101 puts its tile with id 5 under the number 106.
        MapTile& tile = m_Tiles[firstNumber + static_cast<uint32_t>(data["id"].AsInteger())];
        Codec<MapTile>::Read(tile, ReadTiledProperties(data, reader), reader);
        // This asks whether IsWalkable was set at all, not whether it is true: a marker set to
        // false gets no sprite either.
        if (tile.Prefabs.empty() && !tile.IsWalkable)
            Codec<Asset<Sprite>>::Read(tile.Sprite, "Tiles/" + type, reader);
    }
}

TileCells TiledTiles::ReadCells(const Json& layer, Int2 size, Reader& reader) const
{
    const int cellCount = size.x * size.y;
    std::vector<int64_t> numbers;
    try {
        numbers = ReadNumbers(layer, cellCount);
    } catch (const std::runtime_error& error) {
        reader.Fail(error.what());
        return {};
    }
    if (!reader.Expect(std::ssize(numbers) == cellCount, fmt::format("{} x {} cells", size.x, size.y)))
        return {};

    TileCells cells;
    for (int i = 0; i < cellCount; ++i) {
        if (numbers[i] == 0)
            continue;
        const int column = i % size.x;
        const int row = i / size.x;
        const auto tile = m_Tiles.find(numbers[i]);
        // Tiled marks flips in the highest bits of the number, so a flipped tile is not found. A
        // single such tile discards the whole layer.
        if (tile == m_Tiles.end()) {
            reader.Fail(fmt::format("the tile at {}, {} is flipped or unknown", column, row));
            return {};
        }
        // Tiled's rows start at the top: in a layer three high, row 0 becomes y 2.
        cells.emplace_back(Int2(column, size.y - 1 - row), &tile->second);
    }
    return cells;
}

} // namespace Gloamrun
