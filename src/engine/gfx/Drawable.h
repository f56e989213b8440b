#pragma once

#include "engine/assets/Asset.h"
#include "engine/gfx/DrawList.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Renderer.h"
#include "engine/scene/Component.h"

namespace Engine {

// A component that shows something in the world while it is enabled, at the depth of its object's z.
class Drawable : public Component, public DrawSource {
public:
    Color Tint = Color::White();
    int Order = 0; // Among things of the same z, a higher one is in front.
    Asset<Material> Effect;
    FIELDS(Tint, Order, Effect)

    // From the first call on, this object draws with a copy of `Effect` that only it uses.
    Material& OwnMaterial();

    bool IsShown() const override { return IsRunning() && Tint.A > 0; }

protected:
    Depth OwnDepth() const;
    Paint PaintWith(const Texture* texture) const;

private:
    std::shared_ptr<Material> m_OwnMaterial;
};

} // namespace Engine
