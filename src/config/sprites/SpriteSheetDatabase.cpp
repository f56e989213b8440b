/*
 * Finds animators by name and turns a sprite into the texture rectangle and size with which it is
 * drawn.
 */
#include "config/sprites/SpriteSheetDatabase.h"

#include "config/Lookup.h"
#include "engine/gfx/Sprite.h"

namespace Gloamrun {

const SpriteSheetAnimator* SpriteSheetDatabase::FindAnimator(const std::string& name) const
{
    return FindBy(SpriteSheetAnimators, &SpriteSheetAnimator::Name, name);
}

Vec4 SpriteSheetDatabase::GetUvs(const Sprite& sprite)
{
    const Box uv = sprite.Uv();
    // The size comes first: a rectangle 0.25 by 0.5 starting at (0.5, 0) gives (0.25, 0.5, 0.5,
    // 0).
    return {uv.Size(), uv.Min};
}

Vec3 SpriteSheetDatabase::GetScale(const Sprite& sprite)
{
    return {sprite.Size(), 0};
}

SpriteUvScaleData SpriteSheetDatabase::GetFrame(const Asset<Sprite>& sprite)
{
    return sprite ? SpriteUvScaleData{GetUvs(*sprite), GetScale(*sprite)} : SpriteUvScaleData{};
}

} // namespace Gloamrun
