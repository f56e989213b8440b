/*
 * Builds a level's scene from a Tiled map in JSON. `MapReader` reads the size, tilesets and layers
 * into plain data, throws if errors were found, and then instantiates the scene and adds the tile
 * pictures to it. Two specially named tile layers become the battle's grids instead of pictures.
 * `BuildInactiveMap` leaves the scene inactive for its caller, while `LoadMap` also activates it
 * and gives null if the build fails.
 */
#include "levels/conversion/MapLoader.h"

#include "engine/assets/Assets.h"
#include "engine/gfx/TileLayer.h"
#include "engine/scene/Template.h"
#include "levels/conversion/Deploy.h"
#include "levels/conversion/Map.h"
#include "levels/conversion/TiledObjects.h"
#include "levels/conversion/TiledTiles.h"
#include "render/Depths.h"

namespace Gloamrun {
namespace {

// Layers with these exact names fill the grids and are not drawn, so renaming one in a map turns
// it into an ordinary picture.
constexpr std::string_view PathLayerName = "Paths";
constexpr std::string_view WallLayerName = "Walls";

// Reads one file: first all of it into plain data, so that a faulty map leaves no objects behind.
class MapReader {
public:
    explicit MapReader(const ContentFile& file) : m_File(file), m_Reader(file.Name), m_Tiled(file.ReadJson()) {}

    SceneObject& Build()
    {
        Json root = ReadRoot();
        // The size and frame are used by everything below, so errors in them stop the build here;
        // errors in tiles, layers and objects are gathered up to the second check.
        m_Reader.ThrowErrors();
        // Tilesets come before layers, because the cells of a layer refer to the tiles read here.
        m_Tiles.Read(m_Tiled["tilesets"], m_Reader);
        m_Grids.Grid = m_Grids.WallGrid = OpenGrid();
        ReadLayers(m_Tiled["layers"], true);
        Json::Array children = m_Objects.TakeTree(m_Frame, m_Reader);
        m_Reader.ThrowErrors();

        std::ranges::move(m_TilePrefabs, std::back_inserter(children));
        std::ranges::move(children, std::back_inserter(root.Edit("Children").EditItems()));
        SceneObject& scene = Template::FromData(root, m_File.Name)->InstantiateInactive();
        // `Map::OnCreated` passes the grids on, so they must be in place before the scene is
        // activated.
        scene.Require<Map>().MapData = std::move(m_Grids);
        // The index becomes the drawing order, so pictures keep the order that their layers have
        // in the file.
        for (size_t i = 0; i < m_Pictures.size(); ++i)
            AddPicture(scene, m_Pictures[i], static_cast<int>(i));
        return scene;
    }

private:
    // A tile layer that is there to be seen.
    struct Picture {
        // Points into `m_Tiled`, which is const and lives as long as the reader.
        const Json* Layer;
        bool IsVisible;
        TileCells Cells;
    };

    Json ReadRoot()
    {
        m_Size = {ReadSide("width"), ReadSide("height")};
        m_Reader.Expect(m_Tiled["orientation"].AsString() == "orthogonal" && !m_Tiled["infinite"].AsBool(),
                        "an orthogonal map of a fixed size");
        const Vec2 tileSize(m_Tiled["tilewidth"].AsNumber(), m_Tiled["tileheight"].AsNumber());
        m_Reader.Expect(tileSize.x > 0 && tileSize.y > 0, "a tile size");

        Json fields = ReadTiledProperties(m_Tiled, m_Reader);
        // A map without an `Origin` keeps its corner at 0, 0.
        if (const Json origin = fields.Take("Origin"); !origin.IsNull()) {
            const Reader::Step step(m_Reader, "Origin");
            Codec<Int2>::Read(m_Origin, origin, m_Reader);
        }
        m_Frame = {Vec2(m_Origin), static_cast<float>(m_Size.y), tileSize};

        // With the origin at -10, -5 and a size of 20 by 10, the box runs to 10, 5 and the camera
        // starts at 0, 0.
        const Box whole{m_Origin, Vec2(m_Origin) + Vec2(m_Size)};
        Json root;
        // "levels/city/bridge" gives "bridge". An address without a slash is taken whole, since
        // `npos` + 1 wraps round to 0.
        root.Set("Name", m_File.Address.substr(m_File.Address.rfind('/') + 1));
        root.Edit("Map").Set("Size", ToJson(whole));
        root.Edit("Map").Set("CameraStartPos", ToJson(whole.Center()));
        ApplyTiledProperties(root, "Map", std::move(fields));
        return root;
    }

    int ReadSide(std::string_view key)
    {
        const Reader::Step step(m_Reader, key);
        const int64_t side = m_Tiled[key].AsInteger();
        // A bad side is noted as an error and becomes 0, and `Build` throws before that 0 is used
        // for a grid.
        return m_Reader.Expect(side > 0 && side < TiledFrame::SideLimit, "from 1 to 999 cells") ? static_cast<int>(side)
                                                                                                : 0;
    }

    Grid<GridNode> OpenGrid() const
    {
        return {m_Size.x, m_Size.y, 1, Vec3(m_Origin, 0), [](const auto&, int x, int y) { return GridNode(x, y); }};
    }

    void ReadLayers(const Json& layers, bool areVisible)
    {
        m_Reader.Expect(layers.IsArray(), "a list of layers");
        for (const Json& layer : layers.Items()) {
            const Reader::Step step(m_Reader, layer["name"].AsString());
            const std::string& type = layer["type"].AsString();
            // A hidden group hides what is inside it, even layers that are visible themselves. A
            // layer that does not say counts as visible.
            const bool isVisible = areVisible && layer["visible"].AsBool(true);
            m_Reader.Expect(layer["offsetx"].AsNumber() == 0 && layer["offsety"].AsNumber() == 0, "no offset");
            if (type == "group")
                ReadLayers(layer["layers"], isVisible);
            else if (type == "objectgroup")
                m_Objects.Add(layer["objects"], isVisible);
            else if (m_Reader.Expect(type == "tilelayer", "a layer of tiles or of objects"))
                ReadTileLayer(layer, isVisible);
        }
    }

    void ReadTileLayer(const Json& layer, bool isVisible)
    {
        TileCells cells = m_Tiles.ReadCells(layer, m_Size, m_Reader);
        const std::string& name = layer["name"].AsString();
        // The grids are filled whether or not the layer is visible, so a map can hide its markers.
        if (name == PathLayerName || name == WallLayerName) {
            FillGrid(name == PathLayerName ? m_Grids.Grid : m_Grids.WallGrid, cells);
            return;
        }
        for (const auto& [cell, tile] : cells) {
            // A hidden layer places no prefabs, though its picture is still built, as an inactive
            // object.
            if (isVisible && !tile->Prefabs.empty())
                PlacePrefab(tile->PrefabAt(m_Origin + cell), cell);
        }
        // The cells are moved away here, so this has to stay the last use of them.
        m_Pictures.push_back({&layer, isVisible, std::move(cells)});
    }

    void FillGrid(Grid<GridNode>& grid, const TileCells& cells)
    {
        for (const auto& [cell, tile] : cells) {
            // One tile without walkability ends the layer, and the noted error makes `Build` throw
            // later, so a half-filled grid is never handed out.
            if (!m_Reader.Expect(tile->IsWalkable.has_value(), "only marker tiles"))
                return;
            GridNode node(cell.x, cell.y);
            node.IsWalkable = *tile->IsWalkable;
            node.Cost = tile->Cost;
            grid.SetGridObject(cell.x, cell.y, node);
        }
    }

    void PlacePrefab(const std::string& address, Int2 cell)
    {
        Json& object = m_TilePrefabs.emplace_back();
        object.Set("Include", address);
        // The half puts the object in the middle of its cell: origin -10, -5 and cell 3, 2 give
        // -6.5, -2.5.
        object.Set("Position", ToJson(WithDepth(Vec2(m_Origin + cell) + 0.5f)));
    }

    void AddPicture(SceneObject& scene, const Picture& picture, int order)
    {
        const Json& layer = *picture.Layer;
        SceneObject& object = SceneObject::Create(layer["name"].AsString(), &scene, picture.IsVisible);
        // `Map::DisableTileMapRender` finds the layers to hide by this tag.
        object.Tag = ReadTiledProperties(layer, m_Reader)["Tag"].AsString();
        object.SetLocalPosition(Vec3(m_Origin, Depths::Ground));
        TileLayer& tiles = object.Add<TileLayer>();
        tiles.Order = order;
        tiles.Tint.A = static_cast<float>(layer["opacity"].AsNumber(1));
        tiles.Resize(m_Size);
        for (const auto& [cell, tile] : picture.Cells) {
            // A tile may have no sprite, for example if it just places a prefab; its cell then
            // stays empty.
            if (tile->Sprite)
                tiles.SetTile(cell, tile->Sprite);
        }
    }

    // Held by reference, so the file must outlive the reader.
    const ContentFile& m_File;
    Reader m_Reader;
    const Json m_Tiled;
    Int2 m_Size{};
    Int2 m_Origin{};
    TiledFrame m_Frame{};
    TiledTiles m_Tiles;
    TiledObjects m_Objects;
    MapData m_Grids;
    std::vector<Picture> m_Pictures;
    Json::Array m_TilePrefabs;
};

} // namespace

SceneObject& BuildInactiveMap(const std::string& address)
{
    return MapReader(ContentFiles::Require(address, ".json")).Build();
}

SceneObject* LoadMap(const std::string& address)
{
    SceneObject* scene = nullptr;
    Guarded([&] { scene = &BuildInactiveMap(address); });
    // Activation waits until the scene is complete, with its grids and pictures.
    if (scene)
        scene->SetActive(true);
    return scene;
}

} // namespace Gloamrun
