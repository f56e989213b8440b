#include "check/References.h"
#include "config/sprites/DOTSParticleDatabase.h"
#include "config/sprites/SpriteSheetDatabase.h"
#include "config/units/StaticUnitDatabase.h"
#include "config/units/WeaponDatabase.h"
#include "engine/gfx/Sprite.h"
#include "render/particles/SpriteSheetParticleValue.h"

namespace Gloamrun {

namespace {

// What fits into the largest bubble, in pixels.
constexpr Vec2 LargestEmoji{42, 9};

// The entity world is drawn with one texture, so a sprite from another atlas would show something else.
void ExpectInAtlas(ContentCheck& check, const Asset<Sprite>& sprite, const Place& at)
{
    const std::string& atlas = check.Get<SpriteSheetDatabase>().SpriteAtlas;
    if (sprite && !sprite.Address().starts_with(atlas + "/"))
        at.Report("must be in the atlas " + atlas);
}

const ContentRule oneAtlas([](ContentCheck& check) {
    const auto [sheet, root] = check.Database<SpriteSheetDatabase>();
    for (const auto& [animator, animatorAt] : Each(sheet.SpriteSheetAnimators, root["SpriteSheetAnimators"])) {
        animatorAt["DefaultAnimationIndex"].Expect(static_cast<size_t>(animator.DefaultAnimationIndex) <
                                                       animator.Animations.size(),
                                                   "there is no such animation");
        for (const auto& [animation, at] : Each(animator.Animations, animatorAt["Animations"])) {
            if (!animation.SpriteAnimationData)
                continue;
            for (const Asset<Sprite>& sprite : animation.SpriteAnimationData->Sprites)
                ExpectInAtlas(check, sprite, at["SpriteAnimationData"]);
        }
    }

    const auto [weapons, weaponsAt] = check.Database<WeaponDatabase>();
    for (const auto& [weapon, at] : Each(weapons.Configs, weaponsAt["Configs"])) {
        ExpectInAtlas(check, weapon.Sprite, at["Sprite"]);
        ExpectInAtlas(check, weapon.BulletSprite, at["BulletSprite"]);
    }

    const auto [props, propsAt] = check.Database<StaticUnitDatabase>();
    for (const auto& [name, group] : props.GetFolderConfig()) {
        for (const auto& [prop, at] : Each(*group, propsAt[name + "UnitDataConfigs"]))
            ExpectInAtlas(check, prop.Sprite, at["Sprite"]);
    }
});

const ContentRule emojiSizes([](ContentCheck& check) {
    const auto [sheet, root] = check.Database<SpriteSheetDatabase>();
    for (const auto& [emoji, sprite] : sheet.EmojiSprite) {
        const Place at = root["EmojiSprite"][EnumName(emoji)];
        ExpectInAtlas(check, sprite, at);
        at.Expect(!sprite || glm::all(glm::lessThanEqual(sprite->PixelSize(), LargestEmoji)), "fits no bubble");
    }
});

const ContentRule particleFrames([](ContentCheck& check) {
    const auto [particles, root] = check.Database<DOTSParticleDatabase>();
    for (const auto& [particle, at] : Each(particles.SpriteSheetParticle, root["SpriteSheetParticle"])) {
        at["Label"].Expect(ParseEnum<SpriteSheetParticleValue>(particle.Label) == SpriteSheetParticleValue(particle.Id),
                           "must be the name that the code has for this id");
        for (const auto& [frame, frameAt] : Each(particle.SpriteFrameData, at["SpriteFrameData"]))
            ExpectInAtlas(check, frame.Sprite, frameAt["Sprite"]);
    }
});

// Some particles are the body of a bomb or a mark, which lasts as long as they do.
const ContentRule particleLifeTimes([](ContentCheck& check) {
    using enum SpriteSheetParticleValue;
    constexpr float LongestThrow = 2;

    const auto [particles, root] = check.Database<DOTSParticleDatabase>();
    for (const auto& [particle, at] : Each(particles.SpriteSheetParticle, root["SpriteSheetParticle"])) {
        const auto isOneOf =
            [id = SpriteSheetParticleValue(particle.Id)](std::initializer_list<SpriteSheetParticleValue> ids) {
                return std::ranges::count(ids, id) > 0;
            };
        const bool isEndless = particle.LifeTime == -1;
        if (isOneOf({Ghost, IdolMike, IdolFireStar, Armor, Blinding, MagicNobleFlowerSign}))
            at["LifeTime"].Expect(isEndless && particle.Loop, "must be -1, and the particle must loop");
        if (isOneOf({Select, Claymore, CatHatShadow, IdolUltimate, IdolCircularSoundWave, IdolStageFire}))
            at["LifeTime"].Expect(!isEndless, "must be finite");
        if (isOneOf({OilBomb, WitchPotion}))
            at["LifeTime"].Expect(isEndless || particle.LifeTime >= LongestThrow, "must outlast a throw");
    }
});

} // namespace

} // namespace Gloamrun
