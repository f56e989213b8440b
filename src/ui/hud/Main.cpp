#include "ui/hud/Main.h"

#include "ui/core/Screens.h"
#include "ui/hud/CurrencyTip.h"
#include "ui/hud/RightTip.h"
#include "ui/hud/TopTip.h"

namespace Gloamrun {

REGISTER_TYPES(Main);

namespace {

constexpr float ManualTweenStep = 0.03f;
constexpr Vec2 CurrencyTipSize{145, 80};

} // namespace

void Main::OnCreated()
{
    StartRoutine(this, StepManualTweens());
}

void Main::OnUpdate()
{
    WindowsRoot->SetActive(WindowsRoot->ChildCount() > 0);
}

// These tweens go by real time, whatever the battle's clock or the engine's time scale is.
Routine Main::StepManualTweens()
{
    while (true) {
        Tweens::StepManual(ManualTweenStep);
        co_await RealSeconds(ManualTweenStep);
    }
}

void Main::SetUIInteractable(bool isInteractable)
{
    Object().Require<WidgetGroup>().Interactable = isInteractable;
}

void Main::HoldWindow(SceneObject& window, Color backdrop, float fadeSeconds)
{
    WindowsRoot->SetActive(true);
    window.SetParent(WindowsRoot.Get());
    Tweens::Tint(Handle<Graphic>(WindowsRoot->Require<Image>()), backdrop, fadeSeconds);
}

void Main::ShowCurrency(CurrencyType currencyType, Callback<CurrencyTipUISlot&> onLoad)
{
    const auto show = [this, currencyType, onLoad](const Asset<Template>& source) {
        if (!source)
            return;
        const auto build = [&](SceneObject& container) -> UISlotBase& {
            Rect::Of(container).SetSize(CurrencyTipSize);
            auto& slot = container.Add<CurrencyTipUISlot>();
            slot.Value = Make<CurrencyTip>(source, container);
            slot.Value->Init(currencyType);
            return slot;
        };
        if (auto* slot = RightTip->RequireSlot<CurrencyTipUISlot>(currencyType, build)) {
            slot->Show();
            onLoad(*slot);
        }
    };
    Assets::LoadAsync<Template>("UI/CurrencyTip", {this, show});
}

// TODO(wire): the widgets of the HUD.
void Main::OnUserDataLoad() {}
void Main::SetSmartPhoneBtnIgnoreParentGroup(bool) {}
void Main::ResetSmartPhoneWindowClickListener() {}
void Main::RefreshPhoneState() {}
void Main::SetEditTeamBtnActive(bool) {}
void Main::RefreshEditTeamRedPoint() {}
void Main::SetStoreBtnUseState(bool) {}
void Main::OpenMenu() {}
bool Main::ProcessLockEvent()
{
    return false;
}
void Main::RefreshChapterStory() {}
void Main::CheckLightHousePowerBar() {}
void Main::RefreshTeam(const Gloamrun::Team&) {}
void Main::RefreshSelectUnit() {}
UnitSlot* Main::GetTeamSlot(int) const
{
    return nullptr;
}
void Main::ResetTeamSlotSealState() {}
void Main::RefreshSkill() {}
void Main::SetSkillActive(bool) {}
void Main::SetSkillInteractable(bool) {}
void Main::ReSetSkillBtnWhenIsOn(const std::string&) {}
void Main::RefreshStatisticsData(int, int, int) {}
void Main::RefreshAlert() {}
void Main::SetEndLessTextActive(bool, bool) {}
void Main::AddMission(const std::shared_ptr<RunTimeGoal>&) {}
void Main::RefreshMission() {}
void Main::DestroyAllMission() {}
void Main::RefreshLevelName() {}

} // namespace Gloamrun
