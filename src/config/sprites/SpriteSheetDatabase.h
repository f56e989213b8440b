#pragma once

#include "config/ConfigRecord.h"
#include "config/Emoji.h"
#include "render/sprites/SpriteSheetWrapMode.h"
#include "render/sprites/SpriteUvScaleData.h"

namespace Gloamrun {

struct SpriteAnimationData {
    std::vector<Asset<Sprite>> Sprites;
    FIELDS(Sprites)
};

// One sample of each for every frame. Rotations are Euler angles in radians.
struct TransformAnimationData {
    std::vector<Vec3> Position;
    std::vector<Vec3> Rotation;
    std::vector<Vec3> Scale;
    FIELDS(Position, Rotation, Scale)
};

struct SpriteSheetAnimation {
    int Id = 0;
    std::string AnimationName;
    bool PlayOnStart = true;
    // Frames a second.
    int Samples = 30;
    SpriteSheetWrapMode WrapMode{};
    std::optional<Gloamrun::SpriteAnimationData> SpriteAnimationData;
    std::optional<Gloamrun::TransformAnimationData> TransformAnimationData;
    FIELDS(Id, AnimationName, PlayOnStart, Samples, WrapMode, SpriteAnimationData, TransformAnimationData)
};

// The animations of one figure or door. Those of a unit are in the order of `UnitAnimType`.
struct SpriteSheetAnimator {
    int Id = 0;
    std::string Name;
    int DefaultAnimationIndex = 0;
    std::vector<SpriteSheetAnimation> Animations;
    FIELDS(Id, Name, DefaultAnimationIndex, Animations)
};

// The one atlas from which the entity world is drawn.
struct SpriteSheetDatabase : Record {
    std::string SpriteAtlas;
    // An animator's id is its position.
    std::vector<SpriteSheetAnimator> SpriteSheetAnimators;
    // One for each size class.
    std::vector<Asset<Sprite>> Bubble;
    OrderedMap<Emoji, Asset<Sprite>> EmojiSprite;
    Asset<Sprite> ReloadingSprite;
    Asset<Sprite> HpBarSprite;
    Asset<Sprite> HpBarFillSprite;
    FIELDS(SpriteAtlas, SpriteSheetAnimators, Bubble, EmojiSprite, ReloadingSprite, HpBarSprite, HpBarFillSprite)

    const SpriteSheetAnimator* FindAnimator(const std::string& name) const;

    // Width, height, x and y in texture units.
    static Vec4 GetUvs(const Sprite& sprite);
    // The size in world units.
    static Vec3 GetScale(const Sprite& sprite);
    // Both of them; all zero for no sprite.
    static SpriteUvScaleData GetFrame(const Asset<Sprite>& sprite);
};

// The motions of melee weapons.
struct AnimationDatabase : Record {
    TransformAnimationData MacheteAttackAnimationData;
    TransformAnimationData SpearAttackAnimationData;
    FIELDS(MacheteAttackAnimationData, SpearAttackAnimationData)
};

} // namespace Gloamrun
