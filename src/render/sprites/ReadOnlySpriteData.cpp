/*
 * Turns the sprite, unit and weapon databases into the static tables of `ReadOnlySpriteData`.
 * Pictures are looked up through `GetFrame` or copied from the config, and the first faulty entry
 * stops a bake with `std::invalid_argument`, leaving what was baked before it in place. Each bake
 * clears or overwrites its own tables, so it may be repeated. `LoadBaseData` reads through the
 * `SpriteSheetDatabase` pointer, which must be set before it runs.
 */
#include "render/sprites/ReadOnlySpriteData.h"

#include "config/sprites/SpriteSheetDatabase.h"
#include "config/units/StaticUnitDatabase.h"
#include "config/units/WeaponDatabase.h"
#include "engine/gfx/Sprite.h"

namespace Gloamrun {
namespace {

// The room inside a bubble, nine pixels.
constexpr float BubbleInnerHeight = 0.5294118f;

void Require(bool condition, const std::string& subject, std::string_view rule)
{
    if (!condition)
        throw std::invalid_argument(fmt::format("{}: {}", subject, rule));
}

SpriteUvScaleData FrameOf(const Asset<Sprite>& sprite, const std::string& subject)
{
    Require(sprite.Get(), subject, "a sprite is missing");
    return SpriteSheetDatabase::GetFrame(sprite);
}

// Collects the whole run before the push, so a missing sprite throws without leaving a partial
// run. Frame n of the run is sprite n of the track.
void BakeSpriteTrack(int key, const SpriteAnimationData& track, const std::string& subject)
{
    std::vector<SpriteUvScaleData> frames;
    for (const Asset<Sprite>& sprite : track.Sprites)
        frames.push_back(FrameOf(sprite, subject));
    ReadOnlySpriteData::SpriteSheetDataArray.Push(key, frames);
}

void BakeTransformTrack(int key, const TransformAnimationData& track)
{
    ReadOnlySpriteData::TranslationArray.Push(key, track.Position);
    ReadOnlySpriteData::RotationArray.Push(key, track.Rotation);
    ReadOnlySpriteData::ScaleArray.Push(key, track.Scale);
}

BubbleTransformData FitBubble(const Sprite& emoji)
{
    const float width = emoji.PixelSize().x;
    const int sizeClass = width < 14 ? 0 : width < 24 ? 1 : width < 43 ? 2 : 0;
    // Each size class shifts the bubble a further quarter unit along negative x: an emoji 20
    // pixels wide is class 1 and gets -0.25. The emoji is centred in the inner height and then
    // lowered by 0.05: at a height of 0.3 its y is (0.5294 - 0.3) / 2 - 0.05, about 0.065.
    return {.BubbleIndex = sizeClass,
            .Offset = {-0.25f * sizeClass, 0.1f, -5},
            .EmojiOffset = {0, (BubbleInnerHeight - emoji.Size().y) / 2 - 0.05f, 0}};
}

} // namespace

void ReadOnlySpriteData::BakeAnimators(std::span<const SpriteSheetAnimator> animators)
{
    // `Push` refuses a key that it already holds, so a second bake would throw without these
    // resets.
    SpriteSheetDataArray = {};
    TranslationArray = RotationArray = ScaleArray = {};
    for (const SpriteSheetAnimator& animator : animators) {
        const std::string subject = "Animator " + animator.Name;
        // The animation system finds an animator by using its id as an index, so id and position
        // must agree.
        Require(animator.Id == &animator - animators.data(), subject, "its id is not its position");
        // An eleventh animation would take the next animator's first key: animator 3 owns the keys
        // 30 to 39, and its animation 2 has key 32.
        Require(animator.Animations.size() <= MaxAnimTypeCount, subject, "too many animations");
        int key = GetAnimationsKey(animator.Id, 0);
        for (const SpriteSheetAnimation& animation : animator.Animations) {
            if (animation.SpriteAnimationData)
                BakeSpriteTrack(key, *animation.SpriteAnimationData, subject);
            if (animation.TransformAnimationData)
                BakeTransformTrack(key, *animation.TransformAnimationData);
            // The key moves on even past an animation without tracks, so that it stays equal to
            // `GetAnimationsKey` for the animation's index.
            ++key;
        }
    }
}

void ReadOnlySpriteData::LoadBaseData()
{
    const auto& database = *SpriteSheetDatabase;
    BubbleSpriteDataArray.clear();
    for (const Asset<Sprite>& bubble : database.Bubble)
        BubbleSpriteDataArray.push_back(FrameOf(bubble, "Bubble"));

    EmojiSpriteDataArray.clear();
    for (const Emoji emoji : EnumValues<Emoji>()) {
        const std::string subject = fmt::format("Emoji {}", EnumName(emoji));
        const Asset<Sprite>* sprite = database.EmojiSprite.Find(emoji);
        // An emoji without an entry is passed as a null sprite, on which `FrameOf` throws, so the
        // next line is reached only with an entry to dereference. Pictures land in the order of
        // `EnumValues`.
        EmojiSpriteDataArray.push_back(FrameOf(sprite ? *sprite : nullptr, subject));
        const BubbleTransformData layout = FitBubble(**sprite);
        Require(layout.BubbleIndex < std::ssize(database.Bubble), subject, "no bubble of its size");
        BubbleSizeHashMap[emoji] = layout;
    }

    ReloadingSpriteUvScaleData = FrameOf(database.ReloadingSprite, "ReloadingSprite");
    HPBarSpriteUvScaleData = FrameOf(database.HpBarSprite, "HpBarSprite");
    HPBarFillSpriteUvScaleData = FrameOf(database.HpBarFillSprite, "HpBarFillSprite");
}

// Numbers the units 0, 1, 2 and so on across all folders, in the order of iteration, so a key
// holds only until the next bake.
void ReadOnlySpriteData::BakeStaticUnitData(const StaticUnitDatabase& staticUnits)
{
    StaticUnitGuidDic.clear();
    StaticUnitSpriteUvScaleHashMap.clear();
    int key = 0;
    for (const auto& [folder, configs] : staticUnits.GetFolderConfig()) {
        for (const StaticUnitDataConfig& config : *configs.Configs) {
            // `emplace` leaves an existing entry alone and reports false, which is how a repeated
            // guid shows.
            const bool isNew = StaticUnitGuidDic.emplace(config.StaticUnitGuid, key).second;
            Require(isNew, "Static unit " + config.StaticUnitGuid, "its guid is repeated");
            StaticUnitSpriteUvScaleHashMap[key++] = config.UvScaleData;
        }
    }
}

void ReadOnlySpriteData::BakeWeaponSprite(const WeaponDatabase& weapons, const AnimationDatabase& motions)
{
    const size_t count = weapons.Configs.size();
    WeaponSpriteUvScaleDataArray.assign(count, {});
    BulletSpriteUvScaleDataArray.assign(count, {});
    WeaponHandlePivotArray.assign(count, {});
    MuzzleOffsetArray.assign(count, {});
    for (const WeaponDataConfig& weapon : weapons.Configs) {
        const std::string subject = fmt::format("Weapon {}", weapon.Id);
        // The ids index tables of `count` entries. The cast turns a negative id into a huge
        // number, so one comparison rejects both ends.
        Require(static_cast<size_t>(weapon.Id) < count, subject, "its id is out of range");
        WeaponSpriteUvScaleDataArray[weapon.Id] = FrameOf(weapon.Sprite, subject);
        // Goes past `FrameOf`, whose check would throw for a weapon without a bullet. Before `::`
        // the name means the struct, although this class has a pointer of the same name.
        BulletSpriteUvScaleDataArray[weapon.Id] = SpriteSheetDatabase::GetFrame(weapon.BulletSprite);
        WeaponHandlePivotArray[weapon.Id] = weapon.HandleOffset;
        MuzzleOffsetArray[weapon.Id] = weapon.MuzzleOffset;
    }

    MacheteAttackRotationArray = motions.MacheteAttackAnimationData.Rotation;
    SpearAttackPositionArray = motions.SpearAttackAnimationData.Position;
    SpearAttackRotationArray = motions.SpearAttackAnimationData.Rotation;
}

void ReadOnlySpriteData::Dispose()
{
    // With a null pointer, the animation system ignores the switches that are still waiting.
    SpriteSheetDatabase = nullptr;
    SpriteSheetDataArray = {};
    TranslationArray = RotationArray = ScaleArray = {};
    BubbleSpriteDataArray = EmojiSpriteDataArray = WeaponSpriteUvScaleDataArray = BulletSpriteUvScaleDataArray = {};
    WeaponHandlePivotArray = MuzzleOffsetArray = {};
    MacheteAttackRotationArray = SpearAttackRotationArray = SpearAttackPositionArray = {};
    BubbleSizeHashMap.clear();
    StaticUnitGuidDic.clear();
    StaticUnitSpriteUvScaleHashMap.clear();
}

} // namespace Gloamrun
