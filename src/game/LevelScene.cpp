#include "game/LevelScene.h"

#include "config/ConfigComponent.h"
#include "config/levels/ChapterDatabase.h"
#include "engine/core/Lists.h"
#include "engine/gfx/SceneLine.h"
#include "engine/motion/Animator.h"
#include "framework/core/Log.h"
#include "framework/core/MessageComponent.h"
#include "framework/debug/DebugComponent.h"
#include "game/MapHints.h"
#include "game/Sign.h"
#include "game/SpawnQuad.h"
#include "player/UserData.h"
#include "story/LevelEvents.h"
#include "ui/core/Screens.h"

namespace Gloamrun {

REGISTER_TYPES(LevelScene, LevelSceneKey);

namespace {

constexpr int FramesBeforeBuild = 5;
constexpr int ChaptersOnTheMap = 4;
constexpr int ChaptersInDebugDisplay = 3;
// The paths of the first chapter begin after its two introductory levels.
constexpr int FirstLinkedLevelIndex = 2;
constexpr float MarkerHeight = 1.135f;
constexpr float MarkerDepth = -1;

// Each chapter uncovers more of the map towards the east.
constexpr Vec2 SouthWest{-21, -15};
constexpr float NorthEdge = 15;
constexpr std::array EastEdges{-1.0f, 5.0f, 11.0f, 19.0f, 19.0f};

const ChapterDatabase& Campaign()
{
    return *Game::Config->Get<ChapterDatabase>();
}

bool IsWon(const LevelDataConfig& level)
{
    return UserData::Instance().GetCompleteLevelDetail(level.Id) != nullptr;
}

bool IsPlayedOnce(const LevelDataConfig& level)
{
    return level.LevelType == LevelType::TimeLimit || level.LevelType == LevelType::Story;
}

bool TakesPath(const LevelDataConfig& level, bool isDebug)
{
    if (level.LevelType == LevelType::TimeLimit)
        return false;
    return isDebug ||
           (Contains(UserData::Instance().UnlockLevelIds, level.Id) && !(IsPlayedOnce(level) && IsWon(level)));
}

} // namespace

void LevelScene::OnStarted()
{
    Game::Debugger->AddDebugButton("显示所有关卡", {this, &LevelScene::ShowAllLevels});
    const auto rename = [this] {
        if (Object().IsActive())
            OnEnter();
    };
    Game::Message->RegisterUIMessageReceiver(MessageKey::ChangeLanguage, {this, rename});
}

void LevelScene::OnEnter()
{
    SignDictionary.clear();
    m_PendingBuild.Stop();
    m_PendingBuild = CallAfterFrames(FramesBeforeBuild, {this, &LevelScene::Build});
    HandleWithCameraPos();
    Clouds->SetActive(true);
    UnlockMapAnimator->Play(fmt::format("Chapter{}", UserData::Instance().CurrentChapterIndex + 1), 1);
    Log::Debug("LevelScene");
}

void LevelScene::Clear()
{
    m_PendingBuild.Stop();
    Map->DestroyChildren();
    SignDictionary.clear();
}

void LevelScene::HandleWithCameraPos()
{
    const UserData& player = UserData::Instance();
    const int chapter = player.CurrentChapterIndex;
    if (chapter < 0 || chapter >= std::ssize(EastEdges))
        return;
    SpawnQuad::Instance().SetMapRect({SouthWest, {EastEdges[chapter], NorthEdge}}, player.LevelMapCameraPos);
    SpawnQuad::Instance().SetVirtualCameraOrthographicSize(player.LevelMapCameraOrthographicSize);
}

// The lists are copied, since a sign's story may change them.
void LevelScene::Build()
{
    Clear();
    const UserData& player = UserData::Instance();
    for (const int id : std::vector(player.UnlockLevelIds)) {
        const LevelDataConfig* level = Campaign().FindLevelDataConfig(id);
        if (level && !(IsPlayedOnce(*level) && IsWon(*level)))
            GenerateSign(*level, level->Position, false);
    }
    for (const ChapterInfo& chapter : std::vector(player.UserWorld.ChapterInfos)) {
        for (const LevelInfo& offer : chapter.LimitLevelInfos) {
            const LevelDataConfig* level = Campaign().FindLevelDataConfig(offer.Id);
            if (level && offer.LevelStatus == LevelStatus::None)
                GenerateSign(*level, offer.Position, false).LimitLevelPosition = offer.Position;
        }
    }
    GenerateLines(ChaptersOnTheMap, false);
    RemoveReplacedSigns();
}

Sign& LevelScene::GenerateSign(const LevelDataConfig& level, Vec3 position, bool isDebug)
{
    SceneObject& point = Add("Scene/Level/MapPoint");
    point.Name = fmt::format("Level{}", level.Id);
    point.SetPosition(position);
    Sign& sign = point.At("Sign").Require<Sign>();
    sign.Show(level);
    if (!SignDictionary.Contains(level.Id))
        SignDictionary[level.Id] = point;
    if (!isDebug)
        RunLevelEventsOnce(level.Id, TriggerTime::OnEnterMap, level.OnEnterMapEvents);
    ShowFirstTimeHints(level, position);
    return sign;
}

void LevelScene::GenerateLines(int chapterCount, bool isDebug)
{
    m_LineCounts.clear();
    for (int chapter = 0; chapter < chapterCount; ++chapter)
        GenerateLevelLine(Campaign().ChapterConfigs.at(chapter).Levels.at(chapter == 0 ? FirstLinkedLevelIndex : 0),
                          isDebug);
}

int LevelScene::GenerateLevelLine(const LevelDataConfig& level, bool isDebug)
{
    const auto [count, isNew] = m_LineCounts.emplace(level.Id, 0);
    if (!isNew || !IsWon(level))
        return count->second;
    for (const int id : level.NextLineLevel) {
        const LevelDataConfig* next = Campaign().FindLevelDataConfig(id);
        if (!next || !TakesPath(*next, isDebug))
            continue;
        if (GenerateLevelLine(*next, isDebug) == 0 && !IsWon(*next))
            Add("Scene/Level/NewLevel_active")
                .SetPosition(Vec3{next->Position.x, next->Position.y + MarkerHeight, MarkerDepth});
        for (SceneLine* line : Add("Scene/Level/LevelLine").GetAllInChildren<SceneLine>())
            line->Points = {level.Position - Map->Position(), next->Position - Map->Position()};
        ++count->second;
    }
    return count->second;
}

void LevelScene::RemoveReplacedSigns()
{
    std::vector<int> replacedIds;
    for (const auto& [id, point] : SignDictionary)
        replacedIds.push_back(Campaign().FindLevelDataConfig(id)->ReplaceSceneId);
    for (const int id : replacedIds) {
        if (const Handle<SceneObject> point = SignDictionary.GetOr(id)) {
            point->Destroy();
            SignDictionary.Remove(id);
        }
    }
}

void LevelScene::ShowAllLevels()
{
    for (int chapter = 0; chapter < ChaptersInDebugDisplay; ++chapter) {
        for (const LevelDataConfig& level : Campaign().ChapterConfigs.at(chapter).Levels) {
            if (level.LevelType != LevelType::EndLess)
                GenerateSign(level, level.Position, true).Object().Parent()->Name = Localize(level.Name);
        }
    }
    GenerateLines(ChaptersInDebugDisplay, true);
}

SceneObject& LevelScene::Add(const std::string& address)
{
    return Assets::Require<Template>(address)->Instantiate(Map.Get());
}

void LevelSceneKey::OnEnabled()
{
    for (const auto& [key, scenery] : ScenesObjectsDic)
        scenery->SetActive(UserData::HasInstance() && Contains(UserData::Instance().LevelSceneUnlockKeys, key));
}

} // namespace Gloamrun
