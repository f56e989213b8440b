/*
 * Requests atlases and materials asynchronously and turns enumeration values into sprites through
 * constant tables of icon names. `OnCreated` asks for the blood material, `Launcher` for the
 * atlases, and the unit material waits until `LoadUnitMat` is called. The icon getters use an
 * atlas directly, so the load that stores it has to finish first. Table lookups go through
 * `FindRow`, which gives null outside the table, or `RequireRow`, which throws instead.
 */
#include "game/ResourceComponent.h"

#include "battle/core/BattleWorld.h"
#include "engine/assets/Assets.h"
#include "engine/gfx/Atlas.h"
#include "engine/gfx/Material.h"
#include "engine/scene/Binding.h"
#include "framework/core/BuildConfiguration.h"
#include "render/blood/ProxyParticleSystem.h"

namespace Gloamrun {
namespace {

constexpr Color AdultBloodColor = Color::FromBytes(197, 90, 80);
constexpr Color MildBloodColor = Color::FromBytes(85, 109, 133);

// An empty name stands for no icon; without a large one, the small one serves.
struct CurrencyIcons {
    std::string_view Small, Large, Reward, AdOffer;
};

// Each table is in the order of its enumeration.
constexpr CurrencyIcons Currencies[] = {
    {"icon_energy_Normal", "", "", ""},
    {"icon_blood_Normal", "", "icon_reward_blood", "icon_ad_material4"},
    {"icon_brain_Normal", "", "icon_reward_brain", "icon_ad_material5"},
    {"icon_dollar_Normal", "", "icon_reward_coins3", "icon_ad_material6"},
    {"icon_inspiration", "", "icon_reward_inspiration", ""},
    {"icon_bio_Normal", "icon_bio_Building", "icon_reward_bio", "icon_ad_material1"},
    {"icon_material_Normal", "icon_material_Building", "icon_reward_building", "icon_ad_material2"},
    {"icon_special_Normal", "icon_special_Building", "icon_reward_special", "icon_ad_material3"},
    {"icon_diamond", "", "icon_reward_diamond", ""},
};
// A value past the last row makes `RequireRow` throw, so a new enumerator needs its row here, in
// the same position.
constexpr std::string_view LimitLevels[] = {"icon_dollar_Normal", "icon_bio_Normal", "icon_material_Normal",
                                            "icon_lighthouse"};
// These names count down while the value rises, and the small ones start from bronze: value 0
// gives icon_collection_reward3 here and icon_rewardSmall_bronze below.
constexpr std::string_view Trophies[] = {"icon_collection_reward3", "icon_collection_reward2",
                                         "icon_collection_reward1"};
constexpr std::string_view SmallTrophies[] = {"icon_rewardSmall_bronze", "icon_rewardSmall_silver",
                                              "icon_rewardSmall_gold"};
// Name stems: `OnUISpriteAtlasLoaded` adds _Normal or _Disable. Its loop runs over this table and
// writes into the three-element member arrays, so a fourth row needs larger arrays too.
constexpr std::string_view Stages[] = {"icon_gold", "icon_silver", "icon_bronze"};

template <class Row, size_t Count>
const Row* FindRow(const Row (&table)[Count], auto value)
{
    // The cast to an unsigned type lets one comparison cover both ends: -1 becomes the largest
    // size_t and yields null, just as a value of `Count` does.
    const auto index = static_cast<size_t>(value);
    return index < Count ? &table[index] : nullptr;
}

template <class Row, size_t Count>
const Row& RequireRow(const Row (&table)[Count], auto value, const char* parameter)
{
    // The row is part of a constant table, so the returned reference stays valid. `parameter`
    // becomes the exception's message and names the argument that was out of range.
    const Row* row = FindRow(table, value);
    if (!row)
        throw std::out_of_range(parameter);
    return *row;
}

} // namespace

REGISTER_TYPES(ResourceComponent);

void ResourceComponent::OnCreated()
{
    QuorvexFrameworkComponent::OnCreated();
    Assets::LoadAsync<Material>(BloodMatReference.Address, {this, &ResourceComponent::OnBloodMatLoaded});
}

void ResourceComponent::OnBloodMatLoaded(Asset<Material> material)
{
    // The tint goes on a copy, which leaves the loaded asset with its own colour for its other
    // users.
    const std::shared_ptr<Material> tinted = material->Copy();
    tinted->SetColor(Material::BaseColor, BuildConfiguration::Instance().R18 ? AdultBloodColor : MildBloodColor);
    BloodMat = Asset<Material>(tinted);
    // Comes after the assignment, so that whatever reads `BloodMat` from the reset onwards finds
    // the tinted copy.
    BattleWorld().System<ProxyParticleSystem>().Reset();
}

void ResourceComponent::Launcher()
{
    // This atlas has a handler of its own because the stage sprites are taken from it on arrival;
    // the other three only need storing.
    Assets::LoadAsync<Atlas>(UISpriteAtlasReference.Address, {this, &ResourceComponent::OnUISpriteAtlasLoaded});
    LoadAtlas(SmartPhoneSpriteAtlasReference, SmartPhoneSpriteAtlas);
    LoadAtlas(LevelSceneAtlasReference, LevelSceneAtlas);
    LoadAtlas(LoadingAnimateSpriteAtlasReference, LoadingAnimateSpriteAtlas);
}

void ResourceComponent::LoadAtlas(const AssetRef<Atlas>& reference, Asset<Atlas>& atlas)
{
    // `atlas` is captured by reference and written when the load ends, long after this call may
    // have returned. Pass only a member of this component, never a local.
    Assets::LoadAsync<Atlas>(reference.Address, {this, [&atlas](Asset<Atlas> loaded) { atlas = std::move(loaded); }});
}

void ResourceComponent::OnUISpriteAtlasLoaded(Asset<Atlas> atlas)
{
    UISpriteAtlas = std::move(atlas);
    for (size_t stage = 0; stage < std::size(Stages); ++stage) {
        m_StageSpritesNormal[stage] = UISpriteAtlas->Find(fmt::format("{}_Normal", Stages[stage]));
        m_StageSpritesDisable[stage] = UISpriteAtlas->Find(fmt::format("{}_Disable", Stages[stage]));
    }
}

// Each call loads again and replaces `UnitMaterial` with a fresh copy. The callback is captured by
// value because the load can outlast the caller, and it runs after the assignment, so it can use
// the material.
void ResourceComponent::LoadUnitMat(Callback<> onComplete)
{
    const auto store = [this, onComplete](Asset<Material> material) {
        UnitMaterial = material->Copy();
        onComplete();
    };
    Assets::LoadAsync<Material>(UnitMatReference.Address, {this, store});
}

// Reads the sprites gathered by `OnUISpriteAtlasLoaded` and does not touch the atlas itself. Stage
// 1 with `normal` false gives icon_silver_Disable; -1 and 3 give null.
Asset<Sprite> ResourceComponent::GetStageSprite(int stage, bool normal) const
{
    if (stage < 0 || stage >= std::ssize(m_StageSpritesNormal))
        return nullptr;
    return (normal ? m_StageSpritesNormal : m_StageSpritesDisable)[stage];
}

// Needs no atlas, so it works before any load. The view refers to a string literal and never
// dangles.
std::string_view ResourceComponent::GetCurrencyIconName(CurrencyType currencyType)
{
    return RequireRow(Currencies, currencyType, "currencyType").Small;
}

Asset<Sprite> ResourceComponent::GetCurrencyTypeIcon(CurrencyType currencyType) const
{
    return UISpriteAtlas->Find(GetCurrencyIconName(currencyType));
}

Asset<Sprite> ResourceComponent::GetCurrencyTypeHDIcon(CurrencyType currencyType) const
{
    // The row with icon_bio_Normal has a large name and gives icon_bio_Building, while the row
    // with icon_blood_Normal has none and falls back to that small name.
    const CurrencyIcons& icons = RequireRow(Currencies, currencyType, "currencyType");
    return UISpriteAtlas->Find(icons.Large.empty() ? icons.Small : icons.Large);
}

Asset<Sprite> ResourceComponent::GetCurrencyTypeRewardIcon(CurrencyType currencyType) const
{
    // `FindRow` rather than `RequireRow`: a value outside the table is an ordinary answer of null
    // here, not an error.
    const CurrencyIcons* icons = FindRow(Currencies, currencyType);
    return icons ? UISpriteAtlas->Find(icons->Reward) : nullptr;
}

Asset<Sprite> ResourceComponent::GetCurrencyTypeAdIcon(CurrencyType currencyType) const
{
    const CurrencyIcons* icons = FindRow(Currencies, currencyType);
    return icons ? UISpriteAtlas->Find(icons->AdOffer) : nullptr;
}

std::string_view ResourceComponent::GetLimitLevelIconName(LimitLevelType limitLevelType)
{
    return RequireRow(LimitLevels, limitLevelType, "limitLevelType");
}

Asset<Sprite> ResourceComponent::GetLimitLevelIcon(LimitLevelType limitLevelType) const
{
    return UISpriteAtlas->Find(GetLimitLevelIconName(limitLevelType));
}

Asset<Sprite> ResourceComponent::GetTrophySprite(AchievementTrophyType achievementTrophyType) const
{
    // The large trophies are in the smartphone atlas and the small ones in the UI atlas, so the
    // two getters depend on different loads.
    return SmartPhoneSpriteAtlas->Find(RequireRow(Trophies, achievementTrophyType, "achievementTrophyType"));
}

Asset<Sprite> ResourceComponent::GetSmallTrophySprite(AchievementTrophyType achievementTrophyType) const
{
    return UISpriteAtlas->Find(RequireRow(SmallTrophies, achievementTrophyType, "achievementTrophyType"));
}

} // namespace Gloamrun
