/*
 * Fills the debug console with cheats and implements them. AddDebugTools registers the buttons by
 * group, and their actions run later, on a press, so they work on whatever player data, level and
 * map exist at that moment. Most change UserData directly or go through the battle world; locked
 * currencies are instead refilled on each update by a small component made for that purpose.
 * Config and the services in Game must be ready first, because some buttons read the config while
 * they are being added.
 */
#include "game/DebugTools.h"

#include "battle/core/BattleWorld.h"
#include "battle/core/DamageComponents.h"
#include "battle/core/GameUtility.h"
#include "battle/core/LevelSystem.h"
#include "battle/core/MapSystem.h"
#include "battle/core/QuadrantSystem.h"
#include "battle/core/TimeSystem.h"
#include "config/ConfigComponent.h"
#include "config/Constant.h"
#include "config/levels/ChallengeLevelDatabase.h"
#include "config/levels/ChapterDatabase.h"
#include "config/skills/CharacterSkillDatabase.h"
#include "config/store/ItemDatabase.h"
#include "config/units/UnitDatabase.h"
#include "config/units/UnitSkinDatabase.h"
#include "engine/gfx/SceneSprite.h"
#include "engine/host/Seeds.h"
#include "framework/core/Log.h"
#include "framework/debug/Console.h"
#include "framework/debug/DebugComponent.h"
#include "framework/localization/Localize.h"
#include "framework/utility/Math.h"
#include "framework/utility/Random.h"
#include "game/CenterControlComponent.h"
#include "game/Game.h"
#include "game/SceneComponent.h"
#include "online/QuorvexCloudSave.h"
#include "player/UserData.h"

namespace Gloamrun {
namespace {

// The highest ids that the unlock cheats hand out, themselves included: 10020 is unlocked and
// 10021 is passed over.
constexpr int LastCheatedZombieId = 10020;
constexpr int LastCheatedSkinUnitId = 10017;
constexpr int LastCheatedSkillId = 5;
constexpr int CheatedChapters = 3;
constexpr size_t CheatedChallengesPerGroup = 3;
constexpr float DebugSpriteScatter = 10;
constexpr float DebugSpriteSmallest = 0.5f;
constexpr float DebugSpriteLargest = 2;

// Keeps the locked currencies full.
class DataHelper : public Component {
public:
    // A currency not seen before enters the map as false, so its first toggle locks it and the
    // second frees it. Freeing only stops the refill; the currency keeps the amount it holds.
    void ToggleLock(CurrencyType currency) { m_IsLocked[currency] ^= true; }

private:
    void OnUpdate() override
    {
        // Whatever was spent since the last update is put back here, so a locked currency can dip
        // for a moment but never runs down.
        for (const auto& [currency, isLocked] : m_IsLocked) {
            if (isLocked)
                UserData::Instance().SetCurrencyValue(currency, INT32_MAX);
        }
    }

    std::map<CurrencyType, bool> m_IsLocked;
};

// Gives the action the central controller as its owner, so Game::CenterControl has to be filled
// before any button is added.
void AddButton(const std::string& name, std::function<void()> action)
{
    Game::Debugger->AddDebugButton(name, {Game::CenterControl, std::move(action)});
}

// Uses the id of the player at the time of the press. The outcome arrives later and is only
// logged, so nothing on the screen shows it.
void DeleteCloudSave()
{
    const Callback<> onSuccess{Forever, [] { Log::Debug("删除成功"); }};
    const Callback<> onFailed{Forever, [] { Log::Debug("删除失败"); }};
    Game::CenterControl->QuorvexCloudSave->CloudSaveDelete(UserData::Instance().PlayerId, {onSuccess, onFailed});
}

void AddBattleButtons()
{
    // Makes four buttons, two for each count. The count is captured by value, because the loop is
    // long over when a button is pressed.
    for (const int count : {100, 1000}) {
        AddButton(fmt::format("召唤{}人类", count), [count] { DebugSpawnUnit(count, Constant::HumanTeamId, 0); });
        AddButton(fmt::format("召唤{}丧尸", count),
                  [count] { DebugSpawnUnit(count, Constant::PlayerZombieTeamId, Constant::DefaultZombieUnitId); });
    }
    AddButton("击杀所有人", [] { DebugKill(false); });
    AddButton("击杀所有敌人", [] { DebugKill(true); });
}

void AddCurrencyButtons()
{
    // Captures currency and amount by value for the same reason: both are parameters that are gone
    // by the time of the press.
    const auto gift = [](const char* name, CurrencyType currency, double amount) {
        AddButton(name, [=] { UserData::Instance().AddCurrency(currency, amount); });
    };
    gift("给予100能量", CurrencyType::Energy, 100);
    gift("给予100大脑", CurrencyType::Brain, 100);
    gift("给予10K血液", CurrencyType::Blood, 10'000);
    gift("给予1k生物材料", CurrencyType::BiologicalMaterial, 1000);
    gift("给予1k建筑材料", CurrencyType::BuildingMaterial, 1000);
    gift("给予300星尘材料", CurrencyType::Stardust, 300);
    gift("给予300灵感", CurrencyType::Inspiration, 300);
    gift("给予1M金币", CurrencyType::Money, 1'000'000);
    gift("给予1K钻石", CurrencyType::Diamond, 1000);

    // The helper sits on a scene object of its own so that it gets updates. The three lock buttons
    // share this one handle, and with it one map of locks.
    const Handle<DataHelper> helper = SceneObject::Create("DataHelper").Add<DataHelper>();
    AddButton("锁住能量", [helper] { helper->ToggleLock(CurrencyType::Energy); });
    AddButton("锁住血液", [helper] { helper->ToggleLock(CurrencyType::Blood); });
    AddButton("锁住大脑", [helper] { helper->ToggleLock(CurrencyType::Brain); });
}

void UnlockZombies()
{
    for (const UnitDataConfig& kind : Game::Config->Get<UnitDatabase>()->ZombieUnitDataConfigs) {
        if (kind.UnitId <= LastCheatedZombieId)
            UserData::Instance().UnlockZombie(kind.UnitId);
    }
}

void UnlockSkills()
{
    for (const CharacterSkillConfig& skill : Game::Config->Get<CharacterSkillDatabase>()->Configs) {
        if (skill.Id <= LastCheatedSkillId)
            UserData::Instance().UnlockSkill(skill.Id);
    }
}

// Claims one of each configured item. There is no upper id here, unlike the zombies and skills, so
// a newly configured item is included by itself.
void UnlockItems()
{
    for (const auto& item : Game::Config->Get<ItemDatabase>()->ItemConfigs)
        UserData::Instance().ClaimItem(item->Id, 1);
}

// Opens the first three levels of each group by giving them a record: a group of five gets three
// and a group of two gets both. Levels count as open here through their entry in
// ChallengeLevelDic.
void UnlockChallenges()
{
    auto& states = UserData::Instance().UserWorld.TessikComics.ChallengeLevelDic;
    for (const ChallengeLevelGroupConfig& group : Game::Config->Get<ChallengeLevelDatabase>()->Values) {
        // The made-up record starts from the worst result, so that it does not pass for an
        // achievement: 0 in the endless style, a huge number in the others.
        const char* worstResult = group.LevelStyle == ChallengeLevelStyle::EndLess ? "0" : "999999999";
        for (size_t index = 0; index < std::min(group.LevelDatas.size(), CheatedChallengesPerGroup); ++index) {
            const int id = group.LevelDatas[index].LevelConfig.Id;
            // A level that already has a record is left alone; overwriting it would lose the
            // player's real progress.
            if (!states.Contains(id))
                states[id] = {.LevelStyle = group.LevelStyle, .ChallengeProgress = {worstResult}};
        }
    }
}

void UnlockSkins()
{
    for (const UnitSkinDataConfig& kind : Game::Config->Get<UnitSkinDatabase>()->ZombieUnitSkinDataConfigs) {
        // Filters by the unit and not by the skin: a kind up to 10017 gets each of its listed
        // skins, a later kind gets none.
        if (kind.UnitId > LastCheatedSkinUnitId)
            continue;
        for (const UnitSkinSpriteConfig& skin : kind.UnitSkinSpriteConfigs)
            UserData::Instance().UnLockZombieSkin(kind.UnitId, skin.SKinId);
    }
}

void AddProgressButtons()
{
    AddButton("解锁全部丧尸", UnlockZombies);
    AddButton("解锁等级上限", [] { UserData::Instance().ModifyStatValue(StatType::ZombieMaxLevel, 10); });
    AddButton("解锁全部技能", UnlockSkills);
    AddButton("解锁全部道具", UnlockItems);
    AddButton("清除事件记录", [] { UserData::Instance().LevelEventTriggerRecordsDic.clear(); });
    // Needs at least three configured chapters, since the names are read now. The button keeps
    // just the index, which counts from 0, so the third button sets CurrentChapterIndex to 2.
    for (int index = 0; index < CheatedChapters; ++index) {
        const ChapterConfig& chapter = Game::Config->Get<ChapterDatabase>()->ChapterConfigs.at(index);
        AddButton("解锁" + Localize(chapter.Name), [index] { UserData::Instance().CurrentChapterIndex = index; });
    }
    AddButton("解锁全部漫画关卡", UnlockChallenges);
    AddButton("解锁全部丧尸皮肤", UnlockSkins);
    AddButton("刷新限时关卡", [] { Game::Scene->ShowRefreshLimitLevelAd(); });
}

} // namespace

// Each call adds the buttons and the slider's listener again, so call it once. The slider changes
// the default battle speed.
void AddDebugTools()
{
    Game::Debugger->Console->TimeScaleSlider->OnChanged.Add(Forever,
                                                            [](float speed) { TimeSystem::DefaultTimeSpeed = speed; });
    AddButton("删除存档", DeleteCloudSave);
    AddBattleButtons();
    AddCurrencyButtons();
    AddProgressButtons();
}

// Queues a damage event on the entities listed in the quadrant map and removes nothing itself. An
// entity that is not in that map is not reached.
void DebugKill(bool enemiesOnly)
{
    World& world = BattleWorld();
    for (const QuadrantData& entry : QuadrantSystem::QuadrantNativeMultiHashMap.Entries()) {
        // An entry that is not a unit never counts as an enemy, so it is spared when enemiesOnly
        // is set, whatever its team.
        const bool isEnemy = entry.IsUnit() && GameUtility::IsAgainst(Constant::PlayerZombieTeamId, entry.TeamId);
        // The buffer check comes before Append because not everything in the map can take damage.
        // With enemiesOnly false the player's own zombies are hit too.
        if ((isEnemy || !enemiesOnly) && world.Has<Buffer<DamageEvent>>(entry.Entity))
            world.Append(entry.Entity, DamageEvent{.Damage = static_cast<float>(Constant::MaxDamage)});
    }
}

// Draws random points in the grid's area and keeps those on walkable cells until there are enough.
// Several units may land in one cell, and a count of 0 or less leaves the list of points empty.
void DebugSpawnUnit(int count, int teamId, int unitId)
{
    const Grid<GridNode>& grid = MapSystem::PathFindingGrid;
    // Without a walkable cell, as with an empty grid, the loop below would never end.
    if (std::ranges::none_of(grid.GridArray, &GridNode::IsWalkable))
        return;
    const Box area = grid.GetArea();
    JobRandom random(Seeds::Next());
    std::vector<Vec3> points;
    // The signed size keeps the comparison with the int count right even for a negative count.
    while (std::ssize(points) < count) {
        const Vec3 point{random.NextFloat(area.Min.x, area.Max.x), random.NextFloat(area.Min.y, area.Max.y), 0};
        if (grid.GetGridObjectAt(point).IsWalkable)
            points.push_back(point);
    }
    CenterControlComponent::SpawnUnitEntities(teamId, unitId, points);
}

// Both indices count from 0 and must exist in the config.
void CenterControlComponent::DebugLevel(int chapterIndex, int levelIndex)
{
    const ChapterConfig& chapter = Game::Config->Get<ChapterDatabase>()->ChapterConfigs.at(chapterIndex);
    BattleWorld().System<LevelSystem>().StartLevel(chapter.Levels.at(levelIndex), {}, "normal");
}

void CenterControlComponent::DebugNumber(double value)
{
    Log::Debug("{}", Utility::Math::ClassicNotation(value));
}

// Drops a test sprite under this component's object, at most 10 units from its origin on each axis
// and between half and double size.
void CenterControlComponent::Debug()
{
    using Utility::Random::GetRandom;
    SceneObject& sprite = SceneObject::Create("Sprite", &Object());
    sprite.Add<SceneSprite>();
    sprite.SetLocalPosition(
        Vec2{GetRandom(-DebugSpriteScatter, DebugSpriteScatter), GetRandom(-DebugSpriteScatter, DebugSpriteScatter)});
    sprite.SetLocalScale(GetRandom(DebugSpriteSmallest, DebugSpriteLargest));
}

} // namespace Gloamrun
