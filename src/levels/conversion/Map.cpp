/*
 * Hands the grids and bounds of a level's map to the battle when the map is created, and can turn
 * off its tagged tile layers and its polygon colliders.
 */
#include "levels/conversion/Map.h"

#include "battle/core/EntityPool.h"
#include "battle/core/MapSystem.h"
#include "engine/gfx/TileLayer.h"
#include "engine/input/Collider.h"
#include "engine/scene/Binding.h"

namespace Gloamrun {

REGISTER_TYPES(Map);

void Map::OnCreated()
{
    // `MapData` must be filled by now, so whoever builds the map sets it while the scene is still
    // inactive.
    MapSystem::SetPathFindingGrid(MapData.Grid);
    MapSystem::SetWallGrid(MapData.WallGrid);
    MapSystem::MapSize = Size;
    // Every map numbers its objects from 1, whichever way the last one was left.
    EntityPool::Instance().Clear();
}

void Map::DisableTileMapRender() const
{
    for (TileLayer* layer : Object().GetAllInChildren<TileLayer>()) {
        if (layer->Object().Tag == "DisableOnLoad")
            layer->SetEnabled(false);
    }
}

void Map::DisablePolyCollider() const
{
    for (PolygonCollider* collider : Object().GetAllInChildren<PolygonCollider>())
        collider->SetEnabled(false);
}

} // namespace Gloamrun
