/*
 * Registers the rules for sprite animations, melee motions, particles, static units, story
 * variables and sounds. They test the records where values matter, and the raw data where a field
 * has to be written out. Fields and clips named after an enum are checked by walking that enum, so
 * a new enumerator without its content becomes a finding. A rule that asks for a database which
 * did not load stops at that point.
 */
#include "check/References.h"
#include "config/VariableDatabase.h"
#include "config/sprites/DOTSParticleDatabase.h"
#include "config/sprites/SpriteSheetDatabase.h"
#include "config/units/StaticUnitDatabase.h"
#include "engine/assets/ContentFiles.h"
#include "framework/audio/AudioEnum.h"
#include "render/particles/SpriteSheetParticleValue.h"

namespace Gloamrun {

namespace {

// The most that passes: an animator with 10 animations is accepted, one with 11 is reported.
constexpr size_t MostAnimations = 10;
constexpr size_t BubbleSizes = 3;

// The three tests are independent, so one track can give several findings. An empty list passes
// the last two and is caught by the first. The limit for rotation is about 6.28 on each axis, so a
// quarter turn passes as 1.57 and fails as 90.
void CheckTrack(const TransformAnimationData& track, const Place& at)
{
    at.Expect(!track.Position.empty() && track.Rotation.size() == track.Position.size() &&
                  track.Scale.size() == track.Position.size(),
              "needs three equally long lists of samples");
    // A turn of more than a full circle in one frame is an angle given in degrees.
    at["Rotation"].Expect(
        std::ranges::all_of(track.Rotation,
                            [](Vec3 angles) { return glm::all(glm::lessThan(glm::abs(angles), Vec3(2 * Pi))); }),
        "must be in radians");
    // The comparison is exact and covers all three axes, so even 0.999 on one of them is reported.
    at["Scale"].Expect(std::ranges::all_of(track.Scale, [](Vec3 scale) { return scale == Vec3(1); }),
                       "must be 1, or the sprite would change its size");
}

void CheckAnimation(const SpriteSheetAnimation& animation, const Place& at)
{
    at["WrapMode"].Expect(animation.WrapMode == SpriteSheetWrapMode::Once ||
                              animation.WrapMode == SpriteSheetWrapMode::Loop,
                          "must be Once or Loop");
    // Both parts are optional, and each is checked only when the animation has it.
    if (animation.SpriteAnimationData)
        ExpectAtLeast(1, at["SpriteAnimationData"]["Sprites"]);
    if (animation.TransformAnimationData)
        CheckTrack(*animation.TransformAnimationData, at["TransformAnimationData"]);
}

// Building this global registers the rule. The lambda must capture nothing, since `ContentRule`
// takes a plain function pointer.
const ContentRule spriteSheet([](ContentCheck& check) {
    const auto [sheet, root] = check.Database<SpriteSheetDatabase>();
    ExpectFields(root, {"SpriteSheetAnimators", "ReloadingSprite", "HpBarSprite", "HpBarFillSprite"});
    ExpectAtLeast(BubbleSizes, root["Bubble"]);
    for (const Emoji emoji : EnumValues<Emoji>())
        ExpectFields(root["EmojiSprite"], {EnumName(emoji)});

    int position = 0;
    UniqueValues names;
    for (const auto& [animator, at] : Each(sheet.SpriteSheetAnimators, root["SpriteSheetAnimators"])) {
        // The position advances whether or not the test holds, so one wrong id does not upset the
        // rest: of the ids 0, 5, 2 only the 5 is reported.
        at["Id"].Expect(animator.Id == position++, "must be the position in the list");
        names.Add(animator.Name, at["Name"]);
        at["Animations"].Expect(animator.Animations.size() <= MostAnimations, "holds too many animations");
        for (const auto& [animation, animationAt] : Each(animator.Animations, at["Animations"]))
            CheckAnimation(animation, animationAt);
    }
});

const ContentRule meleeMotions([](ContentCheck& check) {
    const auto [motions, root] = check.Database<AnimationDatabase>();
    // The machete needs only some rotation samples, while the spear's motion has to pass as a
    // whole track.
    ExpectAtLeast(1, root["MacheteAttackAnimationData"]["Rotation"]);
    CheckTrack(motions.SpearAttackAnimationData, root["SpearAttackAnimationData"]);
});

const ContentRule particles([](ContentCheck& check) {
    const auto [particles, root] = check.Database<DOTSParticleDatabase>();
    // A surplus entry is reported as well as a missing one.
    root["SpriteSheetParticle"].Expect(particles.SpriteSheetParticle.size() ==
                                           EnumValues<SpriteSheetParticleValue>().size(),
                                       fmt::format("must hold exactly the {} particles that the code names",
                                                   EnumValues<SpriteSheetParticleValue>().size()));
    int position = 0;
    for (const auto& [particle, at] : Each(particles.SpriteSheetParticle, root["SpriteSheetParticle"])) {
        at["Id"].Expect(particle.Id == position++, "must be the position in the list");
        at["Interval"].Expect(particle.Interval > 0, "must be above 0");
        ExpectAtLeast(1, at["Sprites"]);
        // Four sprites need exactly four entries of frame data.
        at["SpriteFrameData"].Expect(particle.SpriteFrameData.size() == particle.Sprites.size(),
                                     "needs an entry for each sprite");
    }
    // Searches all the loaded databases, since any object may name an effect. Objects without the
    // field are passed over.
    check.ForEachObject([](const Place& at) {
        if (const Json* name = at.Data().Find("EffectName"))
            at["EffectName"].Expect(ParseEnum<SpriteSheetParticleValue>(name->AsString()).has_value(),
                                    "there is no such particle");
    });
});

const ContentRule staticUnits([](ContentCheck& check) {
    const auto [units, root] = check.Database<StaticUnitDatabase>();
    // Shared by all the groups, so a GUID used in two different groups is reported too.
    UniqueValues guids;
    for (const auto& [name, group] : units.GetFolderConfig()) {
        // The field is the group's name with a fixed ending: a group "Tree" is looked up as
        // "TreeUnitDataConfigs". A group whose list is stored under another name would have its
        // findings placed at absent data.
        for (const auto& [unit, at] : Each(*group.Configs, root[name + "UnitDataConfigs"])) {
            guids.Add(unit.StaticUnitGuid, at["StaticUnitGuid"]);
            ExpectFields(at, {"Sprite"});
            // The animator is optional. The first unit that names one needs the sprite sheet
            // database, and without it the rule ends there.
            if (!unit.SpriteSheetAnimator.empty())
                ExpectAnimator(check, unit.SpriteSheetAnimator, at["SpriteSheetAnimator"]);
            if (!unit.BrokenStaticUnitGuid.empty())
                at["BrokenStaticUnitGuid"].Expect(units.FindStaticUnit(unit.BrokenStaticUnitGuid),
                                                  "there is no such object");
        }
    }
});

const ContentRule variables([](ContentCheck& check) {
    // Takes only the place, as these tests ask what the data itself contains.
    const Place root = check.Database<VariableDatabase>().At;
    ExpectFields(root, {"IdleEmojis", "AfraidEmojis", "NarratorSayDialog", "MenuDialog"});
    // The story opens its speech dialogs without testing for them.
    ExpectFields(root["SayDialogs"], {"Right", "Left"});
    for (const BoneType shape : EnumValues<BoneType>())
        ExpectFields(root["BoneDataConfigs"][EnumName(shape)], {"HeadPos"});
});

const ContentRule sounds([](ContentCheck& check) {
    for (const AudioEnum sound : EnumValues<AudioEnum>()) {
        const std::string name = EnumName(sound);
        // A clip is found by the enumerator's name, as .wav or .ogg, and `None` needs no clip.
        // This rule asks for no database, so it runs even when none has loaded.
        if (sound != AudioEnum::None && !ContentFiles::Find(name, ".wav") && !ContentFiles::Find(name, ".ogg"))
            check.Report("audio", name, "the sound has no clip");
    }
});

} // namespace

} // namespace Gloamrun
