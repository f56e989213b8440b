#pragma once

#include "engine/assets/Asset.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Sprite.h"
#include "engine/widgets/Graphic.h"

namespace Engine {

// How a sprite meets a rectangle of another shape. `Auto` slices one that has a border and contains any other.
NAMED_ENUM(ImageFit, Auto, Stretch, Contain, Cover);

// The way in which a partly filled image grows. The round ones start at the top.
NAMED_ENUM(FillDirection, Right, Left, Up, Down, Clockwise, CounterClockwise);

// Shows a sprite. Without one it draws nothing, but fingers still hit it.
class Image : public Graphic {
public:
    Image() : Graphic(true) {}

    const Asset<Sprite>& GetSprite() const { return m_Sprite; }
    void SetSprite(Asset<Sprite> sprite);
    // A missing one is logged, and leaves the image empty.
    void LoadSprite(const std::string& address);

    // From 0 to 1.
    float Fill() const { return m_Fill; }
    void SetFill(float fill) { m_Fill = fill > 0 ? std::min(fill, 1.0f) : 0; }
    void SetFillDirection(FillDirection direction) { m_Towards = direction; }
    void SetFit(ImageFit fit) { m_Fit = fit; }

    // One unit for each pixel of the sprite.
    Vec2 NativeSize() const override;
    void SetNativeSize();

    // This image's own copy of the material that its template names. Positions in it are in canvas units.
    const std::shared_ptr<Material>& GetMaterial();
    void SetMaterial(std::shared_ptr<Material> material) { m_OwnMaterial = std::move(material); }

    std::vector<Quad> Quads(const Sprite& sprite, const Affine& placement, Color tint) const;
    void Draw(QuadBatch& batch, const PaintState& state) override;

    FIELDS(m_Sprite, m_Color, m_Fit, m_BorderScale, m_Fill, m_Towards, m_DisabledSprite, m_Material, m_Raycast,
           m_OutsideMask)

protected:
    Asset<Sprite> m_Sprite;
    ImageFit m_Fit = ImageFit::Auto;
    float m_BorderScale = 1;
    float m_Fill = 1;
    FillDirection m_Towards = FillDirection::Right;
    Asset<Sprite> m_DisabledSprite; // Stands in while the control that it is part of is not interactable.
    Asset<Material> m_Material;

private:
    std::shared_ptr<Material> m_OwnMaterial;
};

} // namespace Engine
