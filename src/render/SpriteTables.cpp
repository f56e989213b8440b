/*
 * Fills the read-only sprite and particle tables from the configuration and puts the sprite atlas
 * on the unit material. BakeSpriteTables has to run first, since it sets the database pointer
 * through which LoadUnitMaterial later finds the atlas.
 */
#include "render/SpriteTables.h"

#include "config/ConfigComponent.h"
#include "config/sprites/DOTSParticleDatabase.h"
#include "config/sprites/SpriteSheetDatabase.h"
#include "config/units/StaticUnitDatabase.h"
#include "config/units/WeaponDatabase.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Sprite.h"
#include "framework/core/Log.h"
#include "game/ResourceComponent.h"
#include "render/particles/ReadOnlyParticleData.h"
#include "render/sprites/ReadOnlySpriteData.h"

namespace Gloamrun {
namespace {

// Turns a missing database into an exception, which the handler in BakeSpriteTables logs like any
// other failure of the bake.
template <class Database>
const Database& Loaded(const ConfigComponent& config)
{
    const Database* database = config.Get<Database>();
    if (!database)
        throw std::logic_error("A database of the battle's sprites is not loaded");
    return *database;
}

} // namespace

void BakeSpriteTables(const ConfigComponent& config)
{
    try {
        const auto& sprites = Loaded<SpriteSheetDatabase>(config);
        // Keeps the address, not a copy. If a later step throws, this pointer and the tables baked
        // so far stay as they are.
        ReadOnlySpriteData::SpriteSheetDatabase = &sprites;
        ReadOnlySpriteData::BakeAnimators(sprites.SpriteSheetAnimators);
        ReadOnlySpriteData::LoadBaseData();
        ReadOnlySpriteData::BakeStaticUnitData(Loaded<StaticUnitDatabase>(config));
        ReadOnlySpriteData::BakeWeaponSprite(Loaded<WeaponDatabase>(config), Loaded<AnimationDatabase>(config));
        ReadOnlyParticleData::BakeParticle(Loaded<DOTSParticleDatabase>(config));
    } catch (const std::exception&) {
        Log::Error("图片数据烘焙失败，需重置图集");
        throw;
    }
}

void LoadUnitMaterial(ResourceComponent& resource)
{
    // Holds the resource component by reference, so that must still exist when the callback runs.
    const auto setAtlas = [&resource] {
        const SpriteSheetAnimator& animator = ReadOnlySpriteData::SpriteSheetDatabase->SpriteSheetAnimators.at(0);
        // The image of the very first sprite serves as the texture for the whole material. An
        // empty animator, animation or sprite list throws here.
        const Asset<Sprite>& sprite = animator.Animations.at(0).SpriteAnimationData.value().Sprites.at(0);
        resource.UnitMaterial->SetTexture(Material::MainTexture, sprite->Image);
    };
    resource.LoadUnitMat({resource, setAtlas});
}

} // namespace Gloamrun
