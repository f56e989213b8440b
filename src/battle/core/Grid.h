#pragma once

#include "game/Gloamrun.h"

#include <atomic>
#include <cstdint>
#include <vector>

namespace Gloamrun {

// A cell of the path-finding grid or of the wall grid. The default one, which lies outside a grid, is blocked.
struct GridNode {
    int X = 0;
    int Y = 0;
    bool IsWalkable = false; // In the wall grid: the cell does not block sight.
    int Cost = 0;

    GridNode() = default;
    GridNode(int x, int y) : X(x), Y(y), IsWalkable(true) {}
};

// Square cells laid over the world, row by row. Everything outside reads as the default cell. Cells are written
// through `SetGridObject`, so that the stamp follows every change.
template <class T>
struct Grid {
    int Height = 0;
    int Width = 0;
    Vec3 OriginalPos{}; // The lower left corner of cell (0, 0).
    float CellSize = 1;
    std::vector<T> GridArray;
    // Two grids with the same stamp hold the same cells: a copy keeps it, and every change takes a new one. What is
    // worked out from a grid can keep its stamp and be redone only when that changes.
    uint64_t Stamp = 0;

    Grid() = default;
    Grid(int width, int height, float cellSize, Vec3 origin)
        : Height(height),
          Width(width),
          OriginalPos(origin),
          CellSize(cellSize),
          GridArray(width * height),
          Stamp(NewStamp())
    {
    }

    // Fills each cell with `createGridObject(grid, x, y)`.
    template <class Function>
    Grid(int width, int height, float cellSize, Vec3 origin, const Function& createGridObject)
        : Grid(width, height, cellSize, origin)
    {
        for (int x = 0; x < width; ++x) {
            for (int y = 0; y < height; ++y)
                SetGridObject(x, y, createGridObject(*this, x, y));
        }
    }

    // The cell's lower left corner.
    Vec3 GetWorldPosition(int x, int y) const { return OriginalPos + Vec3(x * CellSize, y * CellSize, 0); }
    Vec3 GetWorldPosition(Int2 cell) const { return GetWorldPosition(cell.x, cell.y); }
    Vec2 GetCellCenter(Int2 cell) const { return Vec2(GetWorldPosition(cell)) + CellSize / 2; }

    // The cell may lie outside the grid.
    Int2 GetXY(Vec2 position) const
    {
        return {FloorToInt((position.x - OriginalPos.x) / CellSize),
                FloorToInt((position.y - OriginalPos.y) / CellSize)};
    }

    bool Contains(Int2 cell) const { return cell.x >= 0 && cell.x < Width && cell.y >= 0 && cell.y < Height; }
    bool IsValidate(Vec2 position) const { return Contains(GetXY(position)); }

    T GetGridObject(int x, int y) const { return Contains({x, y}) ? GridArray[x + y * Width] : T{}; }
    T GetGridObject(Int2 cell) const { return GetGridObject(cell.x, cell.y); }
    T GetGridObjectAt(Vec2 position) const { return GetGridObject(GetXY(position)); }

    void SetGridObject(int x, int y, const T& value)
    {
        if (Contains({x, y})) {
            GridArray[x + y * Width] = value;
            Stamp = NewStamp();
        }
    }

    // The nearest cell of the grid.
    Int2 ValidateGridPosition(Int2 cell) const
    {
        return {std::max(0, std::min(cell.x, Width - 1)), std::max(0, std::min(cell.y, Height - 1))};
    }

    // The nearest position that is clearly inside the cell.
    Vec3 MakePosInCell(Int2 cell, Vec3 position) const
    {
        constexpr float Margin = 0.01f;
        const Vec2 corner = GetWorldPosition(cell);
        return {glm::clamp(Vec2(position), corner + Margin, corner + CellSize - Margin), position.z};
    }

    // The world rectangle of a grid whose cells are one unit wide.
    Box GetArea() const { return {OriginalPos, Vec2(OriginalPos) + Vec2(Width, Height)}; }

    void Dispose() { *this = {}; }

private:
    // The empty grid's stamp is 0.
    static uint64_t NewStamp()
    {
        static std::atomic<uint64_t> last = 0;
        return last.fetch_add(1, std::memory_order_relaxed) + 1;
    }
};

} // namespace Gloamrun
