// The commands with which a story drives the game: time, base windows, gifts, levels, calls, sounds, images, missiles
// and fades.

#include "battle/core/BattleWorld.h"
#include "battle/core/LevelSystem.h"
#include "battle/core/RewardEvents.h"
#include "battle/core/TimeSystem.h"
#include "config/ConfigComponent.h"
#include "config/levels/ChapterDatabase.h"
#include "config/skills/CharacterSkillDatabase.h"
#include "config/store/ItemDatabase.h"
#include "engine/assets/ContentFiles.h"
#include "engine/flowchart/Flowchart.h"
#include "engine/motion/Animator.h"
#include "engine/motion/WidgetTweens.h"
#include "engine/scene/Binding.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/WidgetGroup.h"
#include "framework/audio/AudioComponent.h"
#include "framework/core/Log.h"
#include "game/CenterControlComponent.h"
#include "game/Game.h"
#include "game/LevelScene.h"
#include "levels/goals/GoalComponent.h"
#include "meta/base/BuildingWindow.h"
#include "meta/base/MotherBaseBuilding.h"
#include "meta/base/MotherBaseController.h"
#include "meta/base/drawing/DrawIdeaBuildingWindow.h"
#include "meta/base/market/BlackMarketBuildingWindow.h"
#include "meta/base/research/UpgradeZombieBuildingWindow.h"
#include "meta/base/warehouse/WareHouseBuildingWindow.h"
#include "meta/phone/PhoneCallPanel.h"
#include "meta/phone/SmartPhoneWindow.h"
#include "player/UserData.h"
#include "render/scripts/MissileController.h"
#include "ui/core/ClickListener.h"
#include "ui/core/Dialog.h"
#include "ui/dialogs/AnnouncementDialogs.h"
#include "ui/hud/HUDComponent.h"
#include "ui/hud/Main.h"

namespace Gloamrun {
namespace {

constexpr float WindowSettleSeconds = 0.3f;
constexpr float LotSettleSeconds = 0.5f;
constexpr float ImageFadeSeconds = 0.2f;

class ControlGameTimeCommand : public FlowCommand {
public:
    bool IsGamePause = false;
    FIELDS(IsGamePause)

    Outline Describe() const override { return {.SetsGameClock = IsGamePause ? 0.0f : 1.0f}; }

private:
    void OnEnter() override
    {
        if (IsGamePause)
            TimeSystem::Pause(ClockOwner::Story);
        else
            TimeSystem::Resume(ClockOwner::Story);
        Continue();
    }
};

class ControlTimeSystemCommand : public FlowCommand {
public:
    FlowValue<float> TimeScale{1};
    FIELDS(TimeScale)

    // A scale from a variable is taken to let the battle run, since nothing shows that it stops it.
    Outline Describe() const override
    {
        return {.SetsGameClock = TimeScale.Variable.empty() ? TimeScale.Literal : 1.0f};
    }

private:
    void OnEnter() override
    {
        TimeSystem::Hold(ClockOwner::Story, Get(TimeScale));
        Continue();
    }
};

// Opens the window of a building, or hides it.
class ControlMotherBaseShowCommand : public FlowCommand {
public:
    MotherBaseBuildingType BuildingType{};
    bool IsShow = false;
    FIELDS(BuildingType, IsShow)

private:
    template <class T>
    void Control() const
    {
        if (IsShow)
            Windows::OpenWindowsAsync<T>({}, BuildingType);
        else
            Windows::CloseWindows<T>();
    }

    void OnEnter() override
    {
        switch (BuildingType) {
        case MotherBaseBuildingType::Blood:
            Control<BloodBuildingWindow>();
            break;
        case MotherBaseBuildingType::Brain:
            Control<BrainBuildingWindow>();
            break;
        case MotherBaseBuildingType::Energy:
            Control<EnergyBuildingWindow>();
            break;
        case MotherBaseBuildingType::UpgradeZombie:
            Control<UpgradeZombieBuildingWindow>();
            break;
        case MotherBaseBuildingType::WareHouse:
            Control<WareHouseBuildingWindow>();
            break;
        case MotherBaseBuildingType::BlackMarket:
            Control<BlackMarketBuildingWindow>();
            break;
        case MotherBaseBuildingType::DrawIdea:
            Control<DrawIdeaBuildingWindow>();
            break;
        default:
            throw std::out_of_range("There is no window for the building type " +
                                    std::to_string(static_cast<int>(BuildingType)));
        }
        ContinueAfter(WindowSettleSeconds);
    }
};

// Taps the construction lot of an area, which offers to build it, or closes the dialogs that are open.
class ControlMotherBaseMaterialShowCommand : public FlowCommand {
public:
    MotherBaseAreaSwitchType BuildingType{};
    bool IsShow = false;
    FIELDS(BuildingType, IsShow)

private:
    void OnEnter() override
    {
        if (!IsShow) {
            for (Dialog* dialog : Game::HUD->DialogRoot->GetAllInChildren<Dialog>())
                dialog->Dispose();
        } else if (MotherBaseController* base = MotherBaseController::Current()) {
            base->TapLot(BuildingType);
        }
        ContinueAfter(LotSettleSeconds);
    }
};

// Lays an item out for the player to pick up, unless it is already owned. The flowchart does not wait for the tap.
class GetItemCommand : public FlowCommand {
public:
    int Id = 0;
    FlowValue<Vec3> Position;
    FIELDS(Id, Position)

private:
    void OnEnter() override
    {
        const ItemConfig* config = Game::Config->Get<ItemDatabase>()->FindItemConfig(Id);
        if (config && !UserData::Instance().HasItem(Id))
            LayOut(*config);
        Continue();
    }

    void LayOut(const ItemConfig& config) const
    {
        std::shared_ptr<Item> item = config.Only ? std::make_shared<UniqueItem>(Id, 1) : std::make_shared<Item>(Id, 1);
        if (config.Prefab)
            LayPickUp(config, std::move(item), Get(Position), PickUpTap::PropsOrListener);
        else
            PickUpItem(config, std::move(item));
    }
};

// Hands the player a skill and equips it in a free slot.
class GetCharacterSkillCommand : public FlowCommand {
public:
    int Id = 0;
    FIELDS(Id)

private:
    void OnEnter() override
    {
        if (!Game::Config->Get<CharacterSkillDatabase>()->GetCharacterSkillConfig(Id)) {
            Log::Error("{}: there is no character skill {}.", Chart().Object().Path(), Id);
            Continue();
            return;
        }
        UserData& player = UserData::Instance();
        player.UnlockSkill(Id);
        Dialog::OpenDialog<NewSkillDialog>(Id);
        EquipCharacterSkill& equipped = player.EquipCharacterSkill;
        if (!player.CheckEquipHasSameSkill(Id) && (equipped.SkillA == -1 || equipped.SkillB == -1)) {
            (equipped.SkillA == -1 ? equipped.SkillA : equipped.SkillB) = Id;
            Main& hud = *Game::MainHUD();
            hud.RefreshSkill();
            // The buttons belong to a battle: a skill given at the base or on the map would leave them standing there,
            // among the base's buttons and over the map's signs, as the store does not when it closes.
            if (!CenterControlComponent::IsLevelStart)
                hud.SetSkillActive(false);
        }
        Continue();
    }
};

// Goes on to the next map of a level, on the same clock and with the same statistics.
class LoadLevelCommand : public FlowCommand {
public:
    FlowValue<int> LevelId;
    FIELDS(LevelId)

private:
    void OnEnter() override
    {
        const LevelDataConfig* level = Game::Config->Get<ChapterDatabase>()->FindLevelDataConfig(Get(LevelId));
        if (!level)
            Log::Error("{}: there is no level {}.", Chart().Object().Path(), Get(LevelId));
        if (!level || !ContentFiles::Find(level->Scene, ".json")) {
            Continue();
            return;
        }
        const std::optional<LevelSystem::AnalyzeData> statistics = LevelSystem::LevelAnalyzeData;
        const float levelTime = Game::Goal->LevelTime;
        CenterControlComponent::IsLevelStart = false;
        CenterControlComponent::SetGameSystemStatus(false);
        // A story placed in the map goes with it, and the next map must come all the same.
        Game::Goal->EndLevel({Forever, [level, statistics, levelTime, next = Continuation()] {
                                  Game::CenterControl->SetLevelMapVisible(false);
                                  LevelSystem::StartLevelEvent start;
                                  start.OnBeforeStart = {Forever, [statistics, levelTime] {
                                                             LevelSystem::LevelAnalyzeData = statistics;
                                                             Game::Goal->LevelTime = levelTime;
                                                         }};
                                  BattleWorld().System<LevelSystem>().StartLevel(*level, start, "normal");
                                  next();
                              }});
    }
};

// Rings the phone, and lets the flowchart go on when the player answers. The HUD stays locked, and the phone button
// with it, until the call has ended.
class PhoneCallCommand : public FlowCommand {
public:
    AssetRef<Template> Flowchart;
    float Delay = 0;
    FIELDS(Flowchart, Delay)

    Outline Describe() const override { return {.WaitsForPlayer = true}; }

private:
    void OnEnter() override
    {
        Main& hud = *Game::MainHUD();
        // Whoever started the call, whose story goes on at the answer, must not unlock the HUD before the call ends.
        hud.HoldLockForCall(true);
        hud.SetSmartPhoneBtnIgnoreParentGroup(true);
        hud.SmartPhoneButton->SetInteractable(false);
        MotherBaseBuilding::CanClick = false;
        StartRoutine(this, Ring());
    }

    Routine Ring()
    {
        co_await Seconds(Delay);
        Main& hud = *Game::MainHUD();
        hud.SmartPhoneButton->SetInteractable(true);
        PlayButton("Call");
        hud.SmartPhoneButton->OnClick.Set(this, [this] { Answer(); });
    }

    void Answer()
    {
        Main& hud = *Game::MainHUD();
        hud.SmartPhoneButton->SetInteractable(false);
        Windows::OpenWindowsAsync<SmartPhoneWindow>(
            {Forever, [flowchart = Flowchart](SmartPhoneWindow& phone) {
                 phone.CloseButton->SetInteractable(false);
                 phone.PhoneCallPanel->Flowchart = Assets::Load<Template>(flowchart.Address);
                 phone.PhoneCallPanel->OnFlowchartComplete = {Forever, [&phone] { HangUp(phone); }};
                 phone.PhoneCallPanel->Object().SetActive(true);
                 phone.RefreshDesktop();
             }});
        PlayButton("Idle");
        hud.ResetSmartPhoneWindowClickListener();
        Continue();
    }

    static void HangUp(SmartPhoneWindow& phone)
    {
        phone.CloseButton->SetInteractable(true);
        Main& hud = *Game::MainHUD();
        hud.HoldLockForCall(false);
        hud.SmartPhoneButton->SetInteractable(true);
        hud.SetSmartPhoneBtnIgnoreParentGroup(false);
        MotherBaseBuilding::CanClick = true;
    }

    static void PlayButton(const std::string& state)
    {
        if (Animator* animator = Game::MainHUD()->SmartPhoneButton->Object().Get<Animator>())
            animator->Play(state);
    }

    // Answering carries on after the flowchart has moved on.
    void OnExit() override {}
};

class PlayAudioCommand : public FlowCommand {
public:
    Gloamrun::SoundModuleType SoundModuleType{};
    std::string AudioAsset;
    float FadeInSeconds = 0;
    FIELDS(SoundModuleType, AudioAsset, FadeInSeconds)

private:
    void OnEnter() override
    {
        const AudioEnum sound = ParseEnum<AudioEnum>(AudioAsset).value_or(AudioEnum{});
        Game::Audio->PlaySound(SoundModuleType, sound, FadeInSeconds);
        Continue();
    }
};

class PlayLevelSceneUnlockAnimatorCommand : public FlowCommand {
public:
    std::string AnimationName;
    FIELDS(AnimationName)

private:
    void OnEnter() override
    {
        const Handle<LevelScene> map = Game::CenterControl ? Game::CenterControl->LevelScene : nullptr;
        if (map && map->UnlockMapAnimator)
            map->UnlockMapAnimator->Play(AnimationName);
        Continue();
    }
};

// Fades a picture in, and waits for a tap on it unless asked not to. It goes again when the flowchart moves on.
class ShowImageCommand : public FlowCommand {
public:
    SceneReference Group;
    SceneReference ClickListener;
    bool WaitClick = true;
    FIELDS(Group, ClickListener, WaitClick)

    Outline Describe() const override { return {.WaitsForPlayer = WaitClick}; }

private:
    void OnEnter() override
    {
        m_Group = Group.Require(Chart().Object()).Require<WidgetGroup>();
        m_Group->Alpha = 0;
        Tweens::Fade(m_Group, 1, ImageFadeSeconds).OnEnd(this, [this] {
            if (WaitClick)
                ClickListener.Require(Chart().Object())
                    .Require<Gloamrun::ClickListener>()
                    .ClickCallback.Add(this, [this] { Continue(); });
            else
                Continue();
        });
    }

    void OnExit() override
    {
        if (!m_Group)
            return;
        Tweens::KillAll(m_Group);
        m_Group->Alpha = 0;
    }

    Handle<WidgetGroup> m_Group;
};

// Launches a copy of a missile and goes on when it explodes.
class CreateMissileCommand : public FlowCommand {
public:
    FlowValue<SceneReference> GameObjectData;
    Vec3 StartPoint{};
    Vec3 AttackPoint{};
    FIELDS(GameObjectData, StartPoint, AttackPoint)

    // Without two points apart the missile has no way to fall, and the story waits for its explosion for ever; the
    // battle's clock moves it.
    Outline Describe() const override
    {
        Outline outline{.WaitsForGameClock = true};
        if (StartPoint == AttackPoint)
            outline.Faults.push_back("a missile needs a StartPoint and an AttackPoint apart, which give its flight");
        const std::string& path = GameObjectData.Literal.Path;
        if (GameObjectData.Variable.empty() && !path.empty())
            outline.Objects.push_back({path, [](const SceneObject& object) {
                                           return object.Get<MissileController>() ? "" : "is no missile";
                                       }});
        return outline;
    }

private:
    void OnEnter() override
    {
        const SceneObject& original = Get(GameObjectData).Require(Chart().Object());
        SceneObject& copy = original.Clone(original.Parent());
        copy.SetActive(true);
        MissileController& missile = copy.Require<MissileController>();
        missile.StartPoint = StartPoint;
        missile.AttackPoint = AttackPoint;
        missile.OnExplosion.Add(this, [this] { Continue(); });
    }
};

class FadeScreenCommand : public FlowCommand {
public:
    float duration = 1;
    float targetAlpha = 1;
    bool waitUntilFinished = true;
    Ease fadeTweenType = Ease::InOutQuad;
    Color FadeColor = Color::Black();
    FIELDS(duration, targetAlpha, waitUntilFinished, fadeTweenType, FadeColor)

private:
    void OnEnter() override
    {
        HUDComponent& hud = *Game::HUD;
        hud.Screen->SetColor(FadeColor);
        hud.SetScreenAlpha(FadeColor.A);
        hud.FadeScreen(targetAlpha, duration, waitUntilFinished ? Continuation() : Callback<>{}, fadeTweenType);
        if (!waitUntilFinished)
            Continue();
    }
};

} // namespace

REGISTER_TYPES(ControlGameTimeCommand, ControlTimeSystemCommand, ControlMotherBaseShowCommand,
               ControlMotherBaseMaterialShowCommand, GetItemCommand, GetCharacterSkillCommand, LoadLevelCommand,
               PhoneCallCommand, PlayAudioCommand, PlayLevelSceneUnlockAnimatorCommand, ShowImageCommand,
               CreateMissileCommand, FadeScreenCommand);

} // namespace Gloamrun
