#pragma once

#include "config/CurrencyType.h"
#include "config/DrawIdeaPerson.h"
#include "config/MotherBaseBuildingType.h"
#include "config/StatType.h"
#include "config/TriggerTime.h"
#include "config/UpgradeType.h"
#include "framework/core/Singleton.h"
#include "player/AnalyzeData.h"
#include "player/BaseRecords.h"
#include "player/CharacterSkill.h"
#include "player/Currency.h"
#include "player/Horde.h"
#include "player/Item.h"
#include "player/Profile.h"
#include "player/UnitSkinData.h"
#include "player/world/UserWorld.h"

namespace Gloamrun {

struct LevelDataConfig;
struct UnitSkinSpriteConfig;
struct UpgradeEffectConfig;

// A level that the player has won.
struct CompleteLevelDetail {
    static constexpr int GoldStage = 0;
    static constexpr int NoStage = -1;

    // The best medal: 0 gold, 1 silver, 2 copper, or none.
    int Stage = NoStage;
    // The seconds that the first win took.
    float Time = 0;
    KeptFields Kept;
    FIELDS(Stage, Time, Kept)
};

struct MainStoryDetail {
    std::string StoryId;
    bool IsComplete = false;
    KeptFields Kept;
    FIELDS(StoryId, IsComplete, Kept)
};

// Everything that is saved about the player, and the rules that change it. `UserData::Instance()` makes a new player
// unless a save was installed with `Load`. No operation here saves; its caller does when its own flow ends.
class UserData : public Singleton<UserData> {
public:
    static constexpr int TeamCount = 3;
    static constexpr int ChangeEnergySkillId = 3;

    // Names the save file; see `IsValidPlayerId`.
    std::string PlayerId;
    int PlayerAge = 0;
    // Empty until the player has registered on the phone.
    std::string PlayerName;
    // In network time. The offline earnings count from it.
    DateTime LastSaveTime;
    Gloamrun::AvatarData AvatarData;
    Gloamrun::UserTitle UserTitle;

    float EnergyIncreasePerSecond = 0;
    float BloodIncreasePerSecond = 0;
    float BrainIncreasePerSecond = 0;

    OrderedMap<int, int> UpgradeLevelDic;
    OrderedMap<UpgradeType, int> UpgradeTypeTotalLevel;
    OrderedMap<int, ZombieDetailData> ZombieDetailDic;
    std::vector<int> UnlockUpgradeList;
    OrderedMap<StatType, float> StatValueDic;
    int SelectTeamIndex = 0;
    std::vector<Team> Teams;
    Gloamrun::UserWorld UserWorld;

    std::vector<int> UnlockLevelIds{0};
    // The time-limited levels that may appear, by chapter index.
    OrderedMap<int, std::vector<int>> UnlockLimitLevelDic;
    OrderedMap<int, CompleteLevelDetail> CompleteLevelDetailDic;
    // By level id, the moments whose story events have run.
    OrderedMap<int, OrderedSet<TriggerTime>> LevelEventTriggerRecordsDic;
    std::vector<MotherBaseAreaSwitchType> MotherBaseAreaEnableList;
    std::vector<std::shared_ptr<Gloamrun::Item>> Item;
    OrderedMap<int, CharacterSkill> CharacterSkills;
    Gloamrun::EquipCharacterSkill EquipCharacterSkill;
    OrderedSet<std::string> CompleteGoalHashSet;
    int CurrentChapterIndex = 0;
    OrderedMap<std::string, MainStoryDetail> MainStoryDetails;

    Vec3 LevelMapCameraPos{-11, 5, 0};
    float LevelMapCameraOrthographicSize = 10;
    std::vector<std::string> LevelSceneUnlockKeys{"BlackCloudMask"};
    // The lots that the player has tapped.
    std::vector<MotherBaseBuildingType> EmptyBaseNewTip;
    OrderedMap<DrawIdeaPerson, int> DrawIdeaFragments;
    OrderedMap<DrawIdeaPerson, SoulResearchData> SoulResearchs;
    // The next character to open; one past the last when all are.
    DrawIdeaPerson CurrentUnLockDrawPerson = DrawIdeaPerson::Girl;
    Gloamrun::AnalyzeData AnalyzeData;
    bool HasSawOpening = false;
    OrderedMap<int, int> LevelDifficultyDic;
    // A building stands exactly when it has an entry.
    OrderedMap<MotherBaseBuildingType, int> MotherBaseBuildingLevelDic;
    // Paid for, and not yet announced as built. The base takes these up again after a restart.
    std::vector<MotherBaseBuildingType> PendingConstructions;
    bool HasPlayConceptGame = false;
    bool HasArisingLimitLevel = false;
    OrderedMap<int, MotherBaseFreePersonData> MotherBaseFreePersonChatDic;

    // The ads have been bought off.
    bool Rds = false;
    // The ids of the real-money products, and of the orders, that have been delivered.
    std::vector<std::string> AlreadyPurchaseItems;
    OrderedSet<std::string> Shipped;
    // The device's time at the last save.
    DateTime CloudSaveTimes;
    OrderedMap<int, UnitSkinData> ZombiesSkinDataDic;
    OrderedMap<int, UnitSkinData> HumansSkinDataDic;
    bool HasTipBaseGuardLevel = false;
    int MaxLevelOrder = 0;

    KeptFields Kept;
    FIELDS(PlayerId, PlayerAge, PlayerName, LastSaveTime, AvatarData, UserTitle, m_Energy, EnergyIncreasePerSecond,
           m_Blood, BloodIncreasePerSecond, m_Brain, BrainIncreasePerSecond, m_Money, m_Inspiration,
           m_BiologicalMaterial, m_BuildingMaterial, m_Stardust, m_Diamond, UpgradeLevelDic, UpgradeTypeTotalLevel,
           ZombieDetailDic, UnlockUpgradeList, StatValueDic, SelectTeamIndex, Teams, UserWorld, UnlockLevelIds,
           UnlockLimitLevelDic, CompleteLevelDetailDic, LevelEventTriggerRecordsDic, MotherBaseAreaEnableList, Item,
           CharacterSkills, EquipCharacterSkill, CompleteGoalHashSet, CurrentChapterIndex, MainStoryDetails,
           LevelMapCameraPos, LevelMapCameraOrthographicSize, LevelSceneUnlockKeys, EmptyBaseNewTip, DrawIdeaFragments,
           SoulResearchs, CurrentUnLockDrawPerson, AnalyzeData, HasSawOpening, LevelDifficultyDic,
           MotherBaseBuildingLevelDic, HasPlayConceptGame, HasArisingLimitLevel, MotherBaseFreePersonChatDic, Rds,
           AlreadyPurchaseItems, Shipped, CloudSaveTimes, ZombiesSkinDataDic, HumansSkinDataDic, HasTipBaseGuardLevel,
           MaxLevelOrder, PendingConstructions, m_PromisedCurrencies, Kept)

    // A purchase has unlocked an upgrade line.
    Signal<const UpgradeEffectConfig&> OnUnlockUpgrade;
    Signal<int> OnGetItem;

    // An empty record, for a save to be read into.
    UserData();
    UserData(const UserData&) = delete;
    ~UserData();

    // Null changes nothing. The login then calls `InitData`, `Update` and `IncrementalUpdateSkinData`.
    static void Load(std::shared_ptr<UserData> loaded) { Install(std::move(loaded)); }
    // Refuses a save that the game could not run on.
    void OnLoaded();
    // An id becomes a file's name, so it must not be a path.
    static bool IsValidPlayerId(std::string_view id);

    // Currencies. `Afford` pays without checking, down to zero. A new limit takes effect with the next change.
    Currency& GetCurrency(CurrencyType type);
    const Currency& GetCurrency(CurrencyType type) const;
    double GetCurrencyValue(CurrencyType type) const { return GetCurrency(type).Value; }
    double GetCurrencyMaxValue(CurrencyType type) const { return GetCurrency(type).MaxLimitValue; }
    bool CanAfford(CurrencyType type, double cost) const { return GetCurrency(type).CanAfford(cost); }
    void AddCurrency(CurrencyType type, double amount);
    void Afford(CurrencyType type, double cost) { AddCurrency(type, -cost); }
    void SetCurrencyValue(CurrencyType type, double value);
    void SetCurrencyMaxValue(CurrencyType type, double limit) { GetCurrency(type).MaxLimitValue = limit; }
    void SetCurrencyValueChangedAction(CurrencyType type, Callback<double> onChanged);
    // For a reward that is claimed now and credited when its icons have flown in. A save holds what is promised, and
    // loading it credits that.
    void PromiseCurrency(CurrencyType type, double amount) { m_PromisedCurrencies[type] += amount; }
    void CreditPromisedCurrency(CurrencyType type, double amount);

    // Stats. `Update` rebuilds them from the upgrades, which undoes any `ModifyStatValue`, and applies the limits and
    // incomes. A level's difficulty outlasts that, until `ClearLevelDifficulty` when the level ends.
    void Update();
    void UpdateStatValue();
    float GetStatValue(StatType stat) const;
    void ModifyStatValue(StatType stat, float amount);
    void InitStatValueForStatType(StatType stat);
    void SetLevelDifficulty(int levelId);
    void ClearLevelDifficulty() { m_DifficultyLevelId.reset(); }

    // Upgrade lines. The caller of `Upgrade` pays.
    void InitData();
    int GetUpgradeLevel(int upgradeId) const;
    void Upgrade(int upgradeId);
    bool UnlockUpgrade(int upgradeId);
    bool IsUnlockUpgrade(int upgradeId) const;
    void CheckUnlockUpgrade(UpgradeType type);

    // Zombie kinds and teams. The caller of `UpgradeZombie` pays.
    bool UnlockZombie(int unitId);
    bool HasUnlockZombie(int unitId) const;
    ZombieDetailData* GetZombieDetailData(int unitId);
    void UpgradeZombie(int unitId);
    Team& GetSelectTeam();

    // Skins. The look-ups give null for what is missing.
    void IncrementalUpdateSkinData();
    UnitSkinData* GetZombieSkinData(int unitId);
    UnitSkinData* GetHumanSkinData(int unitId);
    bool IsZombieSkinUnLock(int unitId, int skinId) const;
    void UnLockZombieSkin(int unitId, int skinId);
    // Unlocks the skins that the kind's level has reached, and gives their ids.
    std::vector<int> CheckZombieHasSkinCanUnLock(int unitId);
    const UnitSkinSpriteConfig* GetZombieSkinSpriteConfig(int unitId) const;
    const UnitSkinSpriteConfig* GetHumanSkinSpriteConfig(int unitId) const;
    Asset<Sprite> GetZombieUsingSkinSprite(int unitId) const;
    static Asset<Sprite> GetSkinSpriteForDatabase(int unitId, int skinId);

    // The campaign.
    void CompleteLevel(const LevelDataConfig& level, int bestStageIndex, float totalTime);
    int CalcLevelScore() const { return static_cast<int>(CompleteLevelDetailDic.size()); }
    const CompleteLevelDetail* GetCompleteLevelDetail(int levelId) const;
    void CompleteGoal(const std::string& id);
    bool HasCompleteGoal(const std::string& id) const;
    bool LevelEventHasTrigger(int levelId, TriggerTime time);
    void LevelEventCompleteTrigger(int levelId, TriggerTime time);
    void AddLevelSceneKey(const std::string& key);
    void RemoveLevelSceneKey(const std::string& key);
    void UnlockMainStory(const std::string& storyId);
    MainStoryDetail* GetMainStoryDetail(const std::string& storyId);

    // The base.
    void EnableArea(MotherBaseAreaSwitchType area);
    bool IsAreaEnabled(MotherBaseAreaSwitchType area) const;
    void ConstructionComplete(MotherBaseBuildingType building);
    bool IsBuildingConstructionComplete(MotherBaseBuildingType building) const;
    void UpgradeBuilding(MotherBaseBuildingType building);
    void AddSoulFragments(DrawIdeaPerson person, int64_t count);

    // Items.
    int GetItemCount(int id) const;
    bool HasItem(int id) const { return GetItemCount(id) > 0; }
    bool CanUse(int id) const;
    // Silently.
    void ClaimItem(int id, int count);
    // With `OnGetItem`.
    void UnlockItem(int id);
    // With `OnGetItem`, the item's story events and its announcement.
    void ClaimItem(const Gloamrun::Item& item, Callback<> onContinue);
    // True whenever the player has an entry of the item, even one with too few.
    bool UseItem(int id, int count);

    // Skills.
    int GetSkillLevel(int skillId) const;
    bool UnlockSkill(int skillId);
    void UpgradeSkill(int skillId);
    bool CheckEquipHasSameSkill(int skillId) const;
    static bool CheckChangeEnergySkill(int skillId) { return skillId == ChangeEnergySkillId; }

    // Counts something that the player did for the daily quests and for the lasting tally of the same name.
    void CountDeed(const std::string& key, int amount = 1);

private:
    friend Singleton<UserData>;

    // Makes a new player.
    void OnSingletonInit();
    void InitDifficultyDic();
    void InitStatValue();
    void RecordWin(const LevelDataConfig& level, int stage, float totalTime);
    void UnlockLevel(int levelId);
    Gloamrun::Item* FindItem(int id) const;

    Currency m_Energy;
    Currency m_Blood;
    Currency m_Brain;
    Currency m_Money{0, Currency::HighestLimit};
    Currency m_Inspiration{3, Currency::HighestLimit};
    Currency m_BiologicalMaterial{0, Currency::HighestLimit};
    Currency m_BuildingMaterial{0, Currency::HighestLimit};
    Currency m_Stardust{0, Currency::HighestLimit};
    Currency m_Diamond{0, Currency::HighestLimit};
    OrderedMap<CurrencyType, double> m_PromisedCurrencies;
    std::optional<int> m_DifficultyLevelId;
};

} // namespace Gloamrun
