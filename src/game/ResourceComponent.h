#pragma once

#include "config/CurrencyType.h"
#include "engine/assets/Asset.h"
#include "engine/core/Callback.h"
#include "engine/motion/Curve.h"
#include "framework/core/QuorvexFrameworkComponent.h"
#include "game/Gloamrun.h"

#include <array>
#include <memory>

namespace Engine {
class Atlas;
class Material;
struct Sprite;
} // namespace Engine

namespace Gloamrun {

enum class AchievementTrophyType : int;
enum class LimitLevelType : int;

// The atlases and materials that the whole game shares, and its icons by what they stand for. The atlases arrive in
// the frame after `Launcher`. A value that has no icon throws `std::out_of_range`, unless said otherwise.
class ResourceComponent : public QuorvexFrameworkComponent {
public:
    Curve DialogScaleAnimationCurve;
    AssetRef<Material> UnitMatReference;
    AssetRef<Material> BloodMatReference;
    AssetRef<Atlas> UISpriteAtlasReference;
    AssetRef<Atlas> SmartPhoneSpriteAtlasReference;
    AssetRef<Atlas> LevelSceneAtlasReference;
    AssetRef<Atlas> LoadingAnimateSpriteAtlasReference;
    FIELDS(DialogScaleAnimationCurve, UnitMatReference, BloodMatReference, UISpriteAtlasReference,
           SmartPhoneSpriteAtlasReference, LevelSceneAtlasReference, LoadingAnimateSpriteAtlasReference)

    Asset<Atlas> UISpriteAtlas;
    Asset<Atlas> SmartPhoneSpriteAtlas;
    Asset<Atlas> LevelSceneAtlas;
    Asset<Atlas> LoadingAnimateSpriteAtlas;
    std::shared_ptr<Material> UnitMaterial;
    Asset<Material> BloodMat;

    void Launcher() override;
    void LoadUnitMat(Callback<> onComplete = {});

    // 0 is gold, 1 silver and 2 bronze; null for any other.
    Asset<Sprite> GetStageSprite(int stage, bool normal) const;

    static std::string_view GetCurrencyIconName(CurrencyType currencyType);
    Asset<Sprite> GetCurrencyTypeIcon(CurrencyType currencyType) const;
    Asset<Sprite> GetCurrencyTypeHDIcon(CurrencyType currencyType) const;
    // These two give null for a value that has no such icon.
    Asset<Sprite> GetCurrencyTypeRewardIcon(CurrencyType currencyType) const;
    Asset<Sprite> GetCurrencyTypeAdIcon(CurrencyType currencyType) const;

    static std::string_view GetLimitLevelIconName(LimitLevelType limitLevelType);
    Asset<Sprite> GetLimitLevelIcon(LimitLevelType limitLevelType) const;

    Asset<Sprite> GetTrophySprite(AchievementTrophyType achievementTrophyType) const;
    Asset<Sprite> GetSmallTrophySprite(AchievementTrophyType achievementTrophyType) const;

protected:
    void OnCreated() override;

private:
    void LoadAtlas(const AssetRef<Atlas>& reference, Asset<Atlas>& atlas);
    void OnUISpriteAtlasLoaded(Asset<Atlas> atlas);
    void OnBloodMatLoaded(Asset<Material> material);

    // Gold, silver and bronze, taken from the UI atlas once it has loaded.
    std::array<Asset<Sprite>, 3> m_StageSpritesNormal;
    std::array<Asset<Sprite>, 3> m_StageSpritesDisable;
};

} // namespace Gloamrun
