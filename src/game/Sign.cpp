/*
 * Draws a level's point on the map and takes a tap through to the level's briefing. `Show` has to
 * come first, since the other steps read the level it stores. A tap marks the sign busy and starts
 * a camera glide, whose end calls `OpenBriefing`. The briefing's events then write the outcome
 * into the player's list and free the sign. `s_Chosen` is shared by all signs, and the last one
 * tapped wins.
 */
#include "game/Sign.h"

#include "config/levels/LevelDataConfig.h"
#include "engine/gfx/Atlas.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/SceneSprite.h"
#include "engine/widgets/WorldText.h"
#include "game/ResourceComponent.h"
#include "game/SpawnQuad.h"
#include "levels/dialogs/LevelDialog.h"
#include "meta/base/BaseScreens.h"
#include "player/UserData.h"
#include "ui/core/Screens.h"
#include "ui/hud/HUDComponent.h"
#include "ui/hud/Loading.h"

namespace Gloamrun {

REGISTER_TYPES(Sign);

namespace {

// The name's plate is five units wide until it is scaled.
constexpr float PlateScalePerUnit = 0.2f;
// Added to the scale, so it makes half a unit in all: a name 4 units wide gives 4 * 0.2 + 0.1 =
// 0.9, a plate of 4.5 units.
constexpr float PlateMarginScale = 0.1f;
constexpr float PlateHeightScale = 0.65f;

constexpr const char* PopUpAddress = "Dialog/LevelDialog";
constexpr float PopUpClosedScale = 0.1f;
constexpr float PopUpCloseSeconds = 0.2f;

// The camera glides to a sign before its briefing opens; a later tap on another sign takes the briefing over.
Handle<Sign> s_Chosen;

std::string_view SpriteNameOf(LevelType type)
{
    static const std::map<LevelType, std::string_view> names{
        {LevelType::Main, "sign1"},      {LevelType::TimeLimit, "sign8"}, {LevelType::Special, "sign3"},
        {LevelType::Challenge, "sign4"}, {LevelType::Story, "sign5"},     {LevelType::Boss, "sign7"},
    };
    // `at` throws for a type without an entry, where the index operator would not compile on a
    // constant map.
    return names.at(type);
}

// The player's list changes with each day of the game, so an entry is looked up whenever it is needed.
LevelInfo* FindLimitLevel(int levelId, std::optional<Vec3> position)
{
    // Both the id and the position must match, which keeps apart two offers of the same level. The
    // result points into the player's own list, so use it at once and don't store it.
    for (ChapterInfo& chapter : UserData::Instance().UserWorld.ChapterInfos) {
        for (LevelInfo& offer : chapter.LimitLevelInfos) {
            if (offer.Id == levelId && offer.Position == position)
                return &offer;
        }
    }
    return nullptr;
}

} // namespace

void Sign::Show(const Gloamrun::LevelDataConfig& level)
{
    // Only the address is kept, so the level's data must outlive the sign. `LevelSceneAtlas` must
    // have loaded by now.
    LevelDataConfig = &level;
    Object().Require<SceneSprite>().Sprite = Game::Resource->LevelSceneAtlas->Find(SpriteNameOf(level.LevelType));
    ShowBadge();
    ShowName();
}

void Sign::ShowBadge() const
{
    // A time-limited level shows its reward and never a stage, even if it has been won. Any other
    // level gets a stage icon only after a win.
    if (LevelDataConfig->LevelType == LevelType::TimeLimit) {
        SceneObject& reward = Object().At("CurrencyType");
        reward.Require<SceneSprite>().Sprite = Game::Resource->GetLimitLevelIcon(LevelDataConfig->LimitLevelType);
        reward.SetActive(true);
    } else if (const CompleteLevelDetail* win = UserData::Instance().GetCompleteLevelDetail(LevelDataConfig->Id)) {
        Object().At("LevelStage/Icon").Require<SceneSprite>().Sprite = Game::Resource->GetStageSprite(win->Stage, true);
        Object().At("LevelStage").SetActive(true);
    }
}

void Sign::ShowName() const
{
    SceneObject& name = Object().At("../Name");
    for (WorldText* text : name.GetAllInChildren<WorldText>())
        text->SetText(Localize(LevelDataConfig->Name));
    // Measured after the new text is set, since the plate has to fit the localized name and not
    // the one before it.
    const WorldText& text = name.Require<WorldText>();
    const float width = text.PreferredWidth() * text.UnitsPerPoint;
    Object()
        .At("../NameBackground")
        .SetLocalScale(Vec2{width * PlateScalePerUnit + PlateMarginScale, PlateHeightScale});
}

void Sign::OnPointerClick(PointerEvent&)
{
    SpawnQuad& surface = SpawnQuad::Instance();
    UserData& player = UserData::Instance();
    // Saved before the glide moves the camera, so this is the view the player had chosen. It is
    // saved even when the tap goes no further.
    player.LevelMapCameraOrthographicSize = Camera::Main().Size;
    player.LevelMapCameraPos = surface.CameraTarget->Position();

    // Null for a level that is not in the player's time-limited list, which lets the tap through.
    // A listed offer opens only while its status is `None`.
    const LevelInfo* offer = FindLimitLevel(LevelDataConfig->Id, LimitLevelPosition);
    if (HasClick || (offer && offer->LevelStatus != LevelStatus::None))
        return;
    HasClick = true;
    // Tapping A and then B during the glide leaves B here. When A's glide ends, `OpenBriefing`
    // sees another sign and only frees A.
    s_Chosen = *this;
    PlayUISound(AudioEnum::UISound_ClickMapPoint);
    surface.MoveTargetTo(Object().Position()).OnEnd(this, &Sign::OpenBriefing);
}

void Sign::OpenBriefing()
{
    // A briefing that came after a level had begun to load would start a second level over the first.
    const Handle<Loading>& cover = Game::HUD->Loading;
    // No briefing will open on this path, so nothing else would clear `HasClick` and the sign
    // would stay dead to taps.
    if (s_Chosen.Get() != this || (cover && cover->IsInLoading)) {
        HasClick = false;
        return;
    }
    // The level outlasts the sign.
    const auto mark = [id = LevelDataConfig->Id, position = LimitLevelPosition](LevelStatus status) {
        // The callback holds copies of the id and position and searches again when it fires, so it
        // needs neither the sign nor an old pointer. An offer that has left the list is simply not
        // marked.
        return Callback<>(Forever, [=] {
            if (LevelInfo* offer = FindLimitLevel(id, position))
                offer->LevelStatus = status;
        });
    };
    // Freeing the sign is tied to the sign itself, while the status marks are tied to `Forever`,
    // because a level can end after its sign has gone.
    const auto listen = [this, mark](Gloamrun::LevelDialog& briefing) {
        briefing.OnDisposeCallback.Add(this, [this] { HasClick = false; });
        briefing.LevelLoadAction.Add(mark(LevelStatus::Playing));
        briefing.LevelCompleteAction.Add(mark(LevelStatus::Complete));
        briefing.LevelFailedAction.Add(mark(LevelStatus::Failed));
    };
    Dialog::OpenDialog<Gloamrun::LevelDialog>(LevelDataConfig, {this, listen});
}

void Sign::ShowLevelDialog(bool, float)
{
    const auto listen = [this](SceneObject* popUp) {
        if (!popUp)
            return;
        LevelDialog = popUp;
        // `shown` is a copy, so the press closes its own pop-up even if `LevelDialog` has since
        // been given another. `isClosing` lives in the mutable lambda and lets a second press
        // during the 0.2 seconds of shrinking do nothing.
        popUp->Require<Button>().OnClick.Add(this, [this, shown = LevelDialog, isClosing = false]() mutable {
            if (!std::exchange(isClosing, true))
                CloseLevelDialog(shown);
        });
    };
    InstantiateAsync(PopUpAddress, Game::HUD->UiAdapter.Get(), {this, listen});
}

void Sign::CloseLevelDialog(Handle<SceneObject> popUp)
{
    // The pop-up may have been destroyed by the time the shrinking ends, hence the check. The sign
    // is freed in either case.
    const auto release = [this, popUp] {
        if (popUp)
            popUp->Destroy();
        HasClick = false;
    };
    ScalePanel(popUp, PopUpClosedScale, PopUpCloseSeconds).OnEnd(this, release);
}

} // namespace Gloamrun
