#include "game/LevelScene.h"

#include "config/ConfigComponent.h"
#include "config/levels/ChapterDatabase.h"
#include "engine/core/Lists.h"
#include "engine/gfx/SceneLine.h"
#include "engine/host/Screen.h"
#include "engine/motion/Animator.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Rect.h"
#include "framework/core/Log.h"
#include "framework/core/MessageComponent.h"
#include "framework/debug/DebugComponent.h"
#include "game/MapHints.h"
#include "game/Sign.h"
#include "game/SpawnQuad.h"
#include "player/UserData.h"
#include "story/LevelEvents.h"
#include "ui/core/Screens.h"
#include "ui/hud/ChapterStoryUI.h"
#include "ui/hud/CurrencyUI.h"
#include "ui/hud/Main.h"

#include <optional>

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

// How far a sign, its stage badge and its name reach from its point.
constexpr float SignHalfWidth = 1.3f;
constexpr float SignTop = 1.4f;
constexpr float SignBottom = 1.65f;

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

// Where on the screen the HUD lies, in shares of its width and height from the bottom left.
std::vector<Box> HudBands()
{
    std::vector<Box> bands;
    Main* hud = Game::MainHUD();
    const Canvas* canvas = hud ? Canvas::RootOf(hud->Object()) : nullptr;
    if (!canvas)
        return bands;
    const std::array<Vec2, 4> screen = canvas->GetRect().WorldCorners();
    const Vec2 origin = screen[0];
    const Vec2 size = screen[2] - screen[0];
    const auto add = [&](SceneObject* widget) {
        if (!widget || !widget->IsActive())
            return;
        const std::array<Vec2, 4> corners = Rect::Of(*widget).WorldCorners();
        bands.push_back({(corners[0] - origin) / size, (corners[2] - origin) / size});
    };
    add(hud->ChapterStoryUi ? &hud->ChapterStoryUi->Object() : nullptr);
    add(hud->MenuButton ? &hud->MenuButton->Object() : nullptr);
    for (const Handle<CurrencyUI>& bar : hud->CurrencyUis)
        add(bar ? &bar->Object() : nullptr);
    add(hud->Team.Get());
    for (const Handle<Button>& button :
         {hud->StoreButton, hud->EditTeamButton, hud->SmartPhoneButton, hud->LevelMapButton, hud->MotherBaseButton})
        add(button ? &button->Object() : nullptr);
    return bands;
}

// Where the camera's view centres when it is asked to centre on `wanted`: the view keeps inside the map.
Vec2 Confined(Vec2 wanted, const Box& map, Vec2 halfView)
{
    const Vec2 freedom = glm::max(map.Size() / 2.0f - halfView, Vec2{});
    return glm::clamp(wanted, map.Center() - freedom, map.Center() + freedom);
}

// Whether the whole sign shows, clear of the HUD, with the view centred at `centre`.
bool IsInView(Vec2 sign, Vec2 centre, Vec2 halfView, const std::vector<Box>& bands)
{
    const Vec2 origin = centre - halfView;
    const Box area{(sign + Vec2{-SignHalfWidth, -SignBottom} - origin) / (2.0f * halfView),
                   (sign + Vec2{SignHalfWidth, SignTop} - origin) / (2.0f * halfView)};
    if (area.Min.x < 0 || area.Min.y < 0 || area.Max.x > 1 || area.Max.y > 1)
        return false;
    return std::ranges::none_of(bands, [&](const Box& band) { return area.Overlaps(band); });
}

// Of the views that the map's edges allow, the one nearest to `wanted` that shows the whole sign clear of the HUD; with
// none, `wanted` held to the edges. A sign near the map's top may lie under the chapter's panel whatever the height
// of the view, and then shows beside it.
Vec2 NearestClearView(Vec2 sign, Vec2 wanted, const Box& map, Vec2 halfView, const std::vector<Box>& bands)
{
    const Vec2 held = Confined(wanted, map, halfView);
    if (IsInView(sign, held, halfView, bands))
        return held;
    constexpr int Steps = 40;
    const Vec2 freedom = glm::max(map.Size() / 2.0f - halfView, Vec2{});
    std::optional<Vec2> nearest;
    for (int i = 0; i <= Steps; ++i) {
        for (int j = 0; j <= Steps; ++j) {
            const Vec2 centre = map.Center() - freedom + 2.0f * freedom * Vec2{i, j} / float{Steps};
            if (IsInView(sign, centre, halfView, bands) &&
                (!nearest || glm::distance(centre, wanted) < glm::distance(*nearest, wanted)))
                nearest = centre;
        }
    }
    return nearest.value_or(held);
}

// The middle of the screen's open part between the HUD's top and bottom bands, as a share of its height.
float OpenMiddle(const std::vector<Box>& bands)
{
    float bottom = 0;
    float top = 1;
    for (const Box& band : bands) {
        if (band.Center().y < 0.5f)
            bottom = std::max(bottom, band.Max.y);
        else
            top = std::min(top, band.Min.y);
    }
    return (bottom + top) / 2;
}

// The view of the map as it stands: the edges that hold the camera, the half size of the view and the HUD's bands.
struct MapView {
    Box Map;
    Vec2 HalfView;
    std::vector<Box> Bands;
};

MapView CurrentView()
{
    const SpawnQuad& surface = SpawnQuad::Instance();
    const float size = surface.VirtualCamera->Size;
    const Vec2 middle{surface.Object().Position()};
    const Vec2 half{surface.HalfWidth, surface.HalfHeight};
    return {{middle - half, middle + half}, {size * Screen::Aspect(), size}, HudBands()};
}

// The view that shows the sign in the middle of what the HUD leaves open, or as near to it as the map's edges allow.
Vec2 ClearViewOf(Vec2 sign, const MapView& view)
{
    const Vec2 wanted{sign.x, sign.y - (OpenMiddle(view.Bands) - 0.5f) * 2 * view.HalfView.y};
    return NearestClearView(sign, wanted, view.Map, view.HalfView, view.Bands);
}

bool IsOpen(const LevelDataConfig& level)
{
    return level.LevelType != LevelType::TimeLimit && level.LevelType != LevelType::EndLess &&
           Contains(UserData::Instance().UnlockLevelIds, level.Id) && !IsWon(level);
}

} // namespace

const LevelDataConfig* LevelScene::NextLevel()
{
    const UserData& player = UserData::Instance();
    const std::vector<ChapterConfig>& chapters = Campaign().ChapterConfigs;
    std::vector<int> replaced;
    for (const int id : player.UnlockLevelIds) {
        if (const LevelDataConfig* level = Campaign().FindLevelDataConfig(id))
            replaced.push_back(level->ReplaceSceneId);
    }
    const auto firstOpen = [&](const ChapterConfig& chapter) -> const LevelDataConfig* {
        for (const LevelDataConfig& level : chapter.Levels) {
            if (IsOpen(level) && !Contains(replaced, level.Id))
                return &level;
        }
        return nullptr;
    };
    const int current = player.CurrentChapterIndex;
    if (current >= 0 && current < std::ssize(chapters)) {
        if (const LevelDataConfig* level = firstOpen(chapters[current]))
            return level;
    }
    for (const ChapterConfig& chapter : chapters) {
        if (const LevelDataConfig* level = firstOpen(chapter))
            return level;
    }
    return nullptr;
}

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
    FaceNextLevel();
}

// The remembered view is kept while it shows the sign of the level that the player goes to next. Else the map opens
// with that sign in the middle of what the HUD leaves open, as near as the map's edges allow.
void LevelScene::FaceNextLevel()
{
    const LevelDataConfig* next = NextLevel();
    if (!next)
        return;
    SpawnQuad& surface = SpawnQuad::Instance();
    const MapView view = CurrentView();
    const Vec2 sign{next->Position};
    if (IsInView(sign, Confined(Vec2{surface.CameraTarget->Position()}, view.Map, view.HalfView), view.HalfView,
                 view.Bands))
        return;
    surface.CameraTarget->SetPosition(Vec3{ClearViewOf(sign, view), 0});
}

Vec3 LevelScene::FramingOf(Vec3 sign)
{
    const MapView view = CurrentView();
    if (IsInView(Vec2{sign}, Confined(Vec2{sign}, view.Map, view.HalfView), view.HalfView, view.Bands))
        return sign;
    return Vec3{ClearViewOf(Vec2{sign}, view), sign.z};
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
