#include "engine/widgets/Image.h"

#include "engine/gfx/QuadBatch.h"
#include "engine/scene/Binding.h"

namespace Engine {

REGISTER_TYPES(Image);

namespace {

constexpr Box Whole{{0, 0}, {1, 1}};

Vec2 PointIn(const Box& box, Vec2 share)
{
    return box.Min + box.Size() * share;
}

Box PartOf(const Box& box, const Box& shares)
{
    return {PointIn(box, shares.Min), PointIn(box, shares.Max)};
}

Box FilledShare(FillDirection direction, float fill)
{
    switch (direction) {
    case FillDirection::Right:
        return {{0, 0}, {fill, 1}};
    case FillDirection::Left:
        return {{1 - fill, 0}, {1, 1}};
    case FillDirection::Up:
        return {{0, 0}, {1, fill}};
    case FillDirection::Down:
        return {{0, 1 - fill}, {1, 1}};
    default:
        return Whole;
    }
}

// Where a clock hand meets the edge of the unit square after this share of a turn.
Vec2 EdgePoint(float turn)
{
    const Vec2 hand{std::sin(turn * 2 * Pi), std::cos(turn * 2 * Pi)};
    return 0.5f + 0.5f * hand / std::max(std::abs(hand.x), std::abs(hand.y));
}

// A fan of triangles, each of which ends at a corner or at the middle of an edge.
void AppendFan(std::vector<Quad>& quads, const Box& area, const Box& uv, float turn, Color tint,
               const Affine& placement)
{
    constexpr float Eighth = 0.125f;
    const auto vertex = [&](Vec2 share) {
        return Vertex{placement.Point(PointIn(area, share)), PointIn(uv, share), Pixel::From(tint)};
    };
    const Vertex center = vertex({0.5f, 0.5f});
    for (float from = 0; from < std::abs(turn); from += Eighth) {
        const float to = std::min(from + Eighth, std::abs(turn));
        quads.push_back({{center, vertex(EdgePoint(std::copysign(from, turn))),
                          vertex(EdgePoint(std::copysign(to, turn))), center}});
    }
}

} // namespace

void Image::SetSprite(Asset<Sprite> sprite)
{
    const Vec2 sizeBefore = NativeSize();
    m_Sprite = std::move(sprite);
    if (NativeSize() != sizeBefore)
        GetRect().InvalidateLayout();
}

void Image::LoadSprite(const std::string& address)
{
    SetSprite(Assets::Load<Sprite>(address));
}

Vec2 Image::NativeSize() const
{
    return m_Sprite ? m_Sprite->PixelSize() : Vec2{};
}

void Image::SetNativeSize()
{
    if (m_Sprite)
        GetRect().SetSize(NativeSize());
}

const std::shared_ptr<Material>& Image::GetMaterial()
{
    if (!m_OwnMaterial)
        m_OwnMaterial = m_Material ? m_Material->Copy() : std::make_shared<Material>();
    return m_OwnMaterial;
}

std::vector<Quad> Image::Quads(const Sprite& sprite, const Affine& placement, Color tint) const
{
    std::vector<Quad> quads;
    Box area = GetRect().Area();
    if (m_Fill <= 0 || area.Size().x <= 0 || area.Size().y <= 0)
        return quads;

    const bool isFan = m_Fill < 1 && m_Towards >= FillDirection::Clockwise;
    const Box filled = FilledShare(m_Towards, m_Fill);
    if (m_Fit == ImageFit::Auto && sprite.HasBorder() && !isFan) {
        sprite.AppendSliced(quads, PartOf(area, filled), m_BorderScale, tint, placement);
        return quads;
    }

    Box uv = sprite.Uv();
    const Vec2 stretch = area.Size() / sprite.PixelSize();
    if (m_Fit == ImageFit::Cover)
        uv = Box::FromCenter(uv.Center(), uv.Size() * stretch / std::max(stretch.x, stretch.y));
    else if (m_Fit == ImageFit::Contain || (m_Fit == ImageFit::Auto && !sprite.HasBorder()))
        area = Box::FromCenter(area.Center(), sprite.PixelSize() * std::min(stretch.x, stretch.y));

    if (isFan)
        AppendFan(quads, area, uv, m_Towards == FillDirection::Clockwise ? m_Fill : -m_Fill, tint, placement);
    else
        quads.push_back(Quad::From(PartOf(area, filled), PartOf(uv, filled), tint, placement));
    return quads;
}

void Image::Draw(QuadBatch& batch, const PaintState& state)
{
    const Asset<Sprite>& sprite = state.IsDisabled && m_DisabledSprite ? m_DisabledSprite : m_Sprite;
    const Color tint = m_Color * state.Tint;
    if (!sprite || tint.A <= 0)
        return;
    const Material* material = m_OwnMaterial ? m_OwnMaterial.get() : m_Material.Get();
    batch.Add({sprite->Image.get(), material, m_OutsideMask || state.OutsideMask},
              Quads(*sprite, state.ToCanvas, tint));
}

} // namespace Engine
