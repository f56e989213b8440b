#include "render/sprites/SpriteSheetRenderSystem.h"

#include "config/Constant.h"
#include "engine/entities/Jobs.h"
#include "engine/entities/Transforms.h"
#include "engine/entities/World.h"
#include "engine/gfx/Camera.h"
#include "game/Game.h"
#include "game/ResourceComponent.h"
#include "render/sprites/SpriteComponents.h"

#include <cstring>

namespace Gloamrun {
namespace {

constexpr uint8_t Culled = 255;
constexpr uint64_t AllCulled = ~uint64_t{0};

// A sprite counts as standing upright on its position.
bool IsInView(Vec2 position, const Mat4& matrix, const Box& view)
{
    const float halfWidth = std::abs(matrix[0][0]) / 2;
    const float height = std::abs(matrix[1][1]);
    return view.Overlaps({position - Vec2{halfWidth, 0}, position + Vec2{halfWidth, height}});
}

} // namespace

void SpriteSheetRenderSystem::Update(World& world)
{
    // The view is read from the camera each frame, so a zoom or a pan of this frame culls at once; the touch surface
    // measures its own room to pan from the same camera.
    Cull(world, Camera::Main().View());
    SortBands();
    JoinBands();
}

void SpriteSheetRenderSystem::Cull(World& world, const Box& view)
{
    const float topDepth = view.Max.y * Constant::YRatio;
    const float bandsPerDepth = ScreenSliceCount / (view.Size().y * Constant::YRatio);

    auto drawables = world.Query<const WorldTransform, const SpriteUv, const SpriteColor, const SpriteMatrix>();
    m_Sprites.resize(drawables.Count());
    m_BandOfSprite.assign((m_Sprites.size() + sizeof(uint64_t) - 1) / sizeof(uint64_t) * sizeof(uint64_t), Culled);
    drawables.ForEachParallel(
        [&](QueryRow row, const WorldTransform& transform, const SpriteUv& uv, const SpriteColor& color,
            const SpriteMatrix& matrix) {
            const Vec3 position = transform.Position();
            if (!IsInView(position, matrix.Value, view) || std::isnan(position.z))
                return;
            const Color tint{color.Value.r, color.Value.g, color.Value.b, color.Value.a};
            m_Sprites[row.Index] = {QuadInstance::Flatten(matrix.Value), position.z, uv.Value, tint,
                                    color.WhiteProgress};
            const float band = std::clamp((topDepth - position.z) * bandsPerDepth, 0.0f, ScreenSliceCount - 1.0f);
            m_BandOfSprite[row.Index] = static_cast<uint8_t>(band);
        },
        LightWorkBatch);
}

void SpriteSheetRenderSystem::SortBands()
{
    // A few sprites are not worth waking other threads for.
    const int bandsPerBatch = std::ssize(m_Sprites) > LightWorkBatch ? 1 : ScreenSliceCount;
    Jobs::For(ScreenSliceCount, bandsPerBatch, [this](int band) {
        // The bands' own vectors share a cache line, so each is filled apart from the others.
        std::vector<SortKey> keys = std::move(m_Bands[band]);
        keys.clear();
        // Most sprites lie outside the view, so whole words of culled ones are passed over at once.
        for (size_t first = 0; first < m_BandOfSprite.size(); first += sizeof(uint64_t)) {
            uint64_t word = 0;
            std::memcpy(&word, &m_BandOfSprite[first], sizeof word);
            if (word == AllCulled)
                continue;
            for (size_t index = first; index < first + sizeof word; ++index) {
                if (m_BandOfSprite[index] == band)
                    keys.push_back({m_Sprites[index].Z, static_cast<int>(index)});
            }
        }
        std::ranges::sort(keys, [](SortKey a, SortKey b) { return a.Z != b.Z ? a.Z > b.Z : a.Index < b.Index; });
        m_Bands[band] = std::move(keys);
    });
}

void SpriteSheetRenderSystem::JoinBands()
{
    m_VisibleCount = 0;
    for (const std::vector<SortKey>& band : m_Bands)
        m_VisibleCount += band.size();
    const size_t drawCount = (m_VisibleCount + SliceCount - 1) / SliceCount;
    while (m_Slices.size() < drawCount)
        m_Slices.emplace_back();
    const auto material = Game::Resource ? Game::Resource->UnitMaterial : nullptr;
    for (InstancedQuads& slice : m_Slices) {
        slice.Effect = material;
        slice.Instances.clear();
    }

    size_t drawn = 0;
    for (const std::vector<SortKey>& band : m_Bands) {
        for (const SortKey key : band)
            m_Slices[drawn++ / SliceCount].Instances.push_back(m_Sprites[key.Index]);
    }
}

// The slices stay where they are, for the renderer, with nothing to show.
void SpriteSheetRenderSystem::ReleaseMemory()
{
    m_Sprites = {};
    m_BandOfSprite = {};
    m_Bands = {};
    for (InstancedQuads& slice : m_Slices)
        slice.Instances = {};
    m_VisibleCount = 0;
}

std::vector<std::span<const QuadInstance>> SpriteSheetRenderSystem::Draws() const
{
    std::vector<std::span<const QuadInstance>> draws;
    for (const InstancedQuads& slice : m_Slices) {
        if (!slice.Instances.empty())
            draws.emplace_back(slice.Instances);
    }
    return draws;
}

} // namespace Gloamrun
