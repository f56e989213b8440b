/*
 * Holds the rules for what is drawn: which atlas a sprite comes from, how many frames a figure has
 * and of what size, the pixel scale, emoji bubbles and particles. SpriteSheetDatabase is the hub,
 * since its SpriteAtlas names the atlas that the other sprites are held against, and its animators
 * are looked up by the names that skins and doors give. ExpectInAtlas and CheckFrames do the work
 * that several rules or lists share. The rules pass nothing to each other and keep going after a
 * fault, so one run can report many of them.
 */
#include "check/References.h"
#include "config/sprites/DOTSParticleDatabase.h"
#include "config/sprites/SpriteSheetDatabase.h"
#include "config/units/StaticUnitDatabase.h"
#include "config/units/UnitSkinDatabase.h"
#include "config/units/WeaponDatabase.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ContentFiles.h"
#include "engine/gfx/Atlas.h"
#include "engine/gfx/Sprite.h"
#include "render/particles/SpriteSheetParticleValue.h"

namespace Gloamrun {

namespace {

// What fits into the largest bubble, in pixels.
constexpr Vec2 LargestEmoji{42, 9};
// Bullets, bubbles and tiles are sized to match.
constexpr float PixelsPerUnit = 17;
// Named here because, unlike the battle atlas, it does not come from the database; its sprites
// also get a test of their own in pixelScale.
constexpr std::string_view TileAtlas = "Tiles";
// Idle, Move, Attack and Dead; a door's rest and hit.
constexpr size_t UnitAnimations = 4, DoorAnimations = 2;

// The entity world is drawn with one texture, so a sprite from another atlas would show something else.
void ExpectInAtlas(ContentCheck& check, const Asset<Sprite>& sprite, const Place& at)
{
    const std::string& atlas = check.Get<SpriteSheetDatabase>().SpriteAtlas;
    // The slash belongs to the comparison: with an atlas "Units", the address "Units2/Walk" would
    // otherwise pass. A sprite that is not set passes, so whether a field may stay empty is not
    // decided here.
    if (sprite && !sprite.Address().starts_with(atlas + "/"))
        at.Report("must be in the atlas " + atlas);
}

const ContentRule oneAtlas([](ContentCheck& check) {
    const auto [sheet, root] = check.Database<SpriteSheetDatabase>();
    for (const auto& [animator, animatorAt] : Each(sheet.SpriteSheetAnimators, root["SpriteSheetAnimators"])) {
        // The cast lets one comparison cover both ends: an index of -1 turns into the largest
        // size_t and fails like one that is too high. An animator without animations fails for any
        // index, since nothing is below 0.
        animatorAt["DefaultAnimationIndex"].Expect(static_cast<size_t>(animator.DefaultAnimationIndex) <
                                                       animator.Animations.size(),
                                                   "there is no such animation");
        for (const auto& [animation, at] : Each(animator.Animations, animatorAt["Animations"])) {
            // Skipped without a report, because there are no sprites to test; CheckFrames reports
            // the gap for the animators that figures use.
            if (!animation.SpriteAnimationData)
                continue;
            // The sprites belong to the animation data, not to this list, so a wrong one is
            // reported at the field that refers to the data.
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
        // The key is put together from the folder's name, so a folder "X" is read from
        // "XUnitDataConfigs". Renaming one without the other would separate the entries from their
        // places.
        for (const auto& [prop, at] : Each(*group.Configs, propsAt[name + "UnitDataConfigs"]))
            ExpectInAtlas(check, prop.Sprite, at["Sprite"]);
    }
});

// Each quad stands on its bottom centre, so a frame of another size than its neighbours makes the figure jump.
void CheckFrames(const SpriteSheetAnimator& animator, size_t leastAnimations, const Place& at)
{
    // Too few animations do not end the check, so faults in the frames that do exist show up in
    // the same run.
    at.Expect(animator.Animations.size() >= leastAnimations,
              fmt::format("the animator \"{}\" needs {} animations", animator.Name, leastAnimations));
    for (const SpriteSheetAnimation& animation : animator.Animations) {
        const std::string subject = fmt::format("{} {}", animator.Name, animation.AnimationName);
        if (!animation.SpriteAnimationData || animation.SpriteAnimationData->Sprites.empty()) {
            at.Report(subject + ": the animation has no frames");
            // The comparison below calls front(), which is undefined for an empty list, so such an
            // animation must not get any further.
            continue;
        }
        const auto& frames = animation.SpriteAnimationData->Sprites;
        for (const Asset<Sprite>& frame : frames) {
            if (!frame) {
                at.Report(subject + ": a frame is missing");
            } else if (frame->PixelSize() != frames.front()->PixelSize()) {
                at.Report(subject + ": the frames must be of one size");
                // One report per animation is enough. If the first of 8 frames is the odd one, the
                // other 7 all differ from it and would repeat the same message. A missing frame
                // does not end the loop, so later ones are still looked at.
                break;
            }
        }
    }
}

const ContentRule animatedFigures([](ContentCheck& check) {
    const auto [sheet, root] = check.Database<SpriteSheetDatabase>();
    const auto& animators = sheet.SpriteSheetAnimators;
    // Each condition guards the next: the lists are tested for being empty before their first
    // element is read, and the data for null before its sprites. Changing the order would read
    // past an empty list.
    const bool hasAtlasSprite = !animators.empty() && !animators[0].Animations.empty() &&
                                animators[0].Animations[0].SpriteAnimationData &&
                                !animators[0].Animations[0].SpriteAnimationData->Sprites.empty() &&
                                animators[0].Animations[0].SpriteAnimationData->Sprites[0];
    root["SpriteSheetAnimators"].Expect(hasAtlasSprite, "the first frame of the first animator gives the atlas");

    const auto [skins, skinsAt] = check.Database<UnitSkinDatabase>();
    for (const auto& list : {Each(skins.HumanUnitSkinDataConfigs, skinsAt["HumanUnitSkinDataConfigs"]),
                             Each(skins.ZombieUnitSkinDataConfigs, skinsAt["ZombieUnitSkinDataConfigs"])}) {
        for (const auto& [kind, kindAt] : list) {
            for (const auto& [skin, skinAt] : Each(kind.UnitSkinSpriteConfigs, kindAt["UnitSkinSpriteConfigs"])) {
                for (const auto& [name, at] : Each(skin.SpriteSheetAnimator, skinAt["SpriteSheetAnimator"])) {
                    // The lookup gives a pointer, and CheckFrames needs an animator to refer to,
                    // so a name that finds none is passed over.
                    if (const SpriteSheetAnimator* animator = sheet.FindAnimator(name))
                        CheckFrames(*animator, UnitAnimations, at);
                }
            }
        }
    }
    const auto [props, propsAt] = check.Database<StaticUnitDatabase>();
    for (const auto& [door, at] : Each(props.DoorUnitDataConfigs, propsAt["DoorUnitDataConfigs"])) {
        if (const SpriteSheetAnimator* animator = sheet.FindAnimator(door.SpriteSheetAnimator))
            CheckFrames(*animator, DoorAnimations, at["SpriteSheetAnimator"]);
    }
});

// The battle is drawn at one scale, with nearest filtering, so that its pixels line up; its ground is of whole cells.
const ContentRule pixelScale([](ContentCheck& check) {
    const std::string& battleAtlas = check.Get<SpriteSheetDatabase>().SpriteAtlas;
    // The list needs elements of a single type, which is why the tile atlas is turned from a view
    // into a string.
    for (const std::string& atlas : {battleAtlas, std::string(TileAtlas)}) {
        const ContentFile* file = ContentFiles::Find(atlas, ".atlas");
        if (!file) {
            check.Report("art", atlas, "there is no such atlas");
            // What follows reads the file, so an atlas without one ends here, and the loop moves
            // on to the next.
            continue;
        }
        // Reading the description and loading the atlas can both fail. The wrapper turns that into
        // a report, so a broken battle atlas does not keep the tiles from being checked.
        check.ReportErrorsOf([&] {
            const Json description = file->ReadJson();
            if (description["PixelsPerUnit"].AsNumber() != PixelsPerUnit)
                check.Report(file->Name, "PixelsPerUnit", fmt::format("must be {}", PixelsPerUnit));
            if (description["Smooth"].AsBool())
                check.Report(file->Name, "Smooth", "pixel art must be drawn with nearest filtering");
            // Leaves only the lambda, not the rule: the loop goes on to the tile atlas, the one
            // whose sprites have to be of cell size.
            if (atlas != TileAtlas)
                return;
            for (const auto& [name, sprite] : Assets::Require<Atlas>(atlas)->Sprites()) {
                // Both sides must be 17 pixels, so a tile of 17 by 16 is reported.
                if (sprite->PixelSize() != Vec2(PixelsPerUnit))
                    check.Report(file->Name, name, "a tile must fill one cell");
            }
        });
    }
});

const ContentRule emojiSizes([](ContentCheck& check) {
    const auto [sheet, root] = check.Database<SpriteSheetDatabase>();
    for (const auto& [emoji, sprite] : sheet.EmojiSprite) {
        const Place at = root["EmojiSprite"][EnumName(emoji)];
        ExpectInAtlas(check, sprite, at);
        // Width and height are compared separately: 42 by 9 fits, while 30 by 10 does not,
        // although it covers less area. The test for an unset sprite has to come first, as the
        // size is read through it.
        at.Expect(!sprite || glm::all(glm::lessThanEqual(sprite->PixelSize(), LargestEmoji)), "fits no bubble");
    }
});

const ContentRule particleFrames([](ContentCheck& check) {
    const auto [particles, root] = check.Database<DOTSParticleDatabase>();
    for (const auto& [particle, at] : Each(particles.SpriteSheetParticle, root["SpriteSheetParticle"])) {
        // The label is turned into an enum value and compared with the id turned into one, so
        // neither can be changed alone, and renaming a value in the code calls for the same change
        // in the content.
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
        // Binds the id of the current particle once, so that the conditions below only list names.
        const auto isOneOf =
            [id = SpriteSheetParticleValue(particle.Id)](std::initializer_list<SpriteSheetParticleValue> ids) {
                return std::ranges::count(ids, id) > 0;
            };
        // Only exactly -1 stands for endless; no other number is read that way.
        const bool isEndless = particle.LifeTime == -1;
        // Both halves are needed: a particle that never ends but does not loop would run out of
        // frames while it is still there.
        if (isOneOf({Ghost, IdolMike, IdolFireStar, Armor, Blinding, MagicNobleFlowerSign}))
            at["LifeTime"].Expect(isEndless && particle.Loop, "must be -1, and the particle must loop");
        if (isOneOf({Select, Claymore, CatHatShadow, IdolUltimate, IdolCircularSoundWave, IdolStageFire}))
            at["LifeTime"].Expect(!isEndless, "must be finite");
        // Endless needs its own test, because -1 is below 2 and would fail as a length. A life
        // time of 1.5 is reported, while 2 passes.
        if (isOneOf({OilBomb, WitchPotion}))
            at["LifeTime"].Expect(isEndless || particle.LifeTime >= LongestThrow, "must outlast a throw");
    }
});

} // namespace

} // namespace Gloamrun
