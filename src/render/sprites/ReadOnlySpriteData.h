#pragma once

#include "config/Emoji.h"
#include "game/Gloamrun.h"
#include "render/sprites/NativeHashMapArray.h"
#include "render/sprites/SpriteUvScaleData.h"

#include <map>
#include <span>
#include <string>
#include <vector>

namespace Gloamrun {

struct AnimationDatabase;
struct SpriteSheetAnimator;
struct SpriteSheetDatabase;
struct StaticUnitDatabase;
struct WeaponDatabase;

// Which bubble fits an emoji, and where the two sit.
struct BubbleTransformData {
    int BubbleIndex = 0;
    Vec3 Offset{};      // The bubble, from the speaker's head.
    Vec3 EmojiOffset{}; // The emoji, from the bubble.
};

// All that battle jobs need of the atlas, as flat tables. They are baked once at start-up (see SpriteTables.h) and
// only read after that. A bake throws when its database is faulty.
class ReadOnlySpriteData {
public:
    static constexpr int MaxAnimTypeCount = 10;

    static constexpr int GetAnimationsKey(int animatorId, int animationIndex)
    {
        return animatorId * MaxAnimTypeCount + animationIndex;
    }

    static void BakeAnimators(std::span<const SpriteSheetAnimator> animators);
    // Bubbles, emojis and bars, from `SpriteSheetDatabase`.
    static void LoadBaseData();
    static void BakeStaticUnitData(const StaticUnitDatabase& staticUnits);
    static void BakeWeaponSprite(const WeaponDatabase& weapons, const AnimationDatabase& motions);
    static void Dispose();

    // Set before baking.
    static inline const Gloamrun::SpriteSheetDatabase* SpriteSheetDatabase = nullptr;

    // By animation key and frame.
    static inline NativeHashMapArray<SpriteUvScaleData> SpriteSheetDataArray;
    static inline NativeHashMapArray<Vec3> TranslationArray;
    static inline NativeHashMapArray<Vec3> RotationArray;
    static inline NativeHashMapArray<Vec3> ScaleArray;

    // By size class, and by emoji.
    static inline std::vector<SpriteUvScaleData> BubbleSpriteDataArray;
    static inline std::vector<SpriteUvScaleData> EmojiSpriteDataArray;
    static inline std::map<Emoji, BubbleTransformData> BubbleSizeHashMap;

    // By weapon id. A weapon without a bullet has an all-zero one.
    static inline std::vector<SpriteUvScaleData> WeaponSpriteUvScaleDataArray;
    static inline std::vector<SpriteUvScaleData> BulletSpriteUvScaleDataArray;
    static inline std::vector<Vec3> WeaponHandlePivotArray;
    static inline std::vector<Vec3> MuzzleOffsetArray;

    // By frame. Rotations are Euler angles in radians.
    static inline std::vector<Vec3> MacheteAttackRotationArray;
    static inline std::vector<Vec3> SpearAttackRotationArray;
    static inline std::vector<Vec3> SpearAttackPositionArray;

    static inline SpriteUvScaleData ReloadingSpriteUvScaleData;
    static inline SpriteUvScaleData HPBarSpriteUvScaleData;
    static inline SpriteUvScaleData HPBarFillSpriteUvScaleData;

    // A static unit's key by its guid, and its picture by that key.
    static inline std::map<std::string, int, std::less<>> StaticUnitGuidDic;
    static inline std::map<int, SpriteUvScaleData> StaticUnitSpriteUvScaleHashMap;
};

} // namespace Gloamrun
