#pragma once

#include "battle/core/Grid.h"
#include "framework/core/MonoSingleton.h"

namespace Gloamrun {

struct MapData {
    Gloamrun::Grid<GridNode> Grid;
    Gloamrun::Grid<GridNode> WallGrid;
};

// On the root of a level's scene. It hands its grids to the battle before anything below it converts.
class Map final : public MonoSingleton<Map> {
public:
    // What the camera and the touch surface keep inside.
    Box Size;
    Vec3 CameraStartPos{};
    // Where a police car may arrive.
    std::vector<Handle<SceneObject>> PoliceCarPoint;
    FIELDS(Size, CameraStartPos, PoliceCarPoint)

    Gloamrun::MapData MapData;

    // Hides the tile layers that are tagged "DisableOnLoad".
    void DisableTileMapRender() const;
    void DisablePolyCollider() const;

private:
    void OnCreated() override;
};

} // namespace Gloamrun
