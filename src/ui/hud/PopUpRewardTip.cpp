#include "ui/hud/PopUpRewardTip.h"

#include "engine/core/Time.h"
#include "engine/entities/JobRandom.h"
#include "engine/host/Seeds.h"
#include "game/CenterControlComponent.h"
#include "player/UserData.h"
#include "render/scripts/CurrencyDrop.h"
#include "ui/core/Screens.h"
#include "ui/dialogs/TipDialog.h"
#include "ui/hud/CurrencyTip.h"
#include "ui/hud/HUDComponent.h"
#include "ui/hud/Main.h"

#include <cmath>

namespace Gloamrun {

REGISTER_TYPES(PopUpRewardTip);

namespace {

constexpr int64_t AmountPerIcon = 5;
constexpr int64_t MostIcons = 25;
constexpr float Scatter = 50;
constexpr float GrowSeconds = 0.3f;
constexpr float LongestFlightSeconds = 5;

// In world units.
constexpr float StartSpeed = 0.01f;
constexpr float TopSpeed = 50;
constexpr float ArrivalDistance = 1;
// The speed grows by this much a frame at the frame rate that the game aims at, and as much over the same time at any
// other. Grown frame by frame, it took three times as long at ten frames a second, which a slow device may not
// exceed: the icons sat still for seconds over whatever page was open, and on a long way were still flying when their
// time was up.
constexpr float SpeedGrowthPerFrame = 1.3f;

constexpr int MostArrivalSounds = 5;
constexpr double SecondsBetweenSounds = 0.1;

bool IsMessageShown()
{
    return SceneObject::FindOfType<TipDialog>() != nullptr;
}

void Credit(CurrencyType type, int64_t count)
{
    UserData::Instance().CreditPromisedCurrency(type, static_cast<double>(count));
    CenterControlComponent::SaveGame();
}

} // namespace

void PopUpRewardTip::CreateTip(const SceneObject& source, CurrencyType currencyType, int64_t count)
{
    CreateTip(source.Position(), currencyType, count);
}

void PopUpRewardTip::CreateTip(Vec3 position, CurrencyType currencyType, int64_t count)
{
    if (count <= 0)
        return;
    UserData::Instance().PromiseCurrency(currencyType, static_cast<double>(count));
    const auto start = [=](SceneObject* object) {
        if (!object)
            return Credit(currencyType, count);
        object->SetPosition(Vec2{position});
        object->Require<PopUpRewardTip>().Create(currencyType, count);
    };
    InstantiateAsync("UI/PopUpRewardTip", &Game::HUD->Object(), {Game::HUD, start});
}

void PopUpRewardTip::Create(CurrencyType currencyType, int64_t count)
{
    m_Type = currencyType;
    m_Count = count;
    ScatterIcons();
    StartRoutine(this, Fly());
    CurrencyDrop::PlayCurrencySound(m_Type);
}

void PopUpRewardTip::ScatterIcons()
{
    JobRandom random(Seeds::Next());
    for (int64_t left = std::clamp<int64_t>(m_Count / AmountPerIcon, 1, MostIcons); left > 0; --left) {
        Image& icon = Make<Image>(Prefab, Object());
        ShowCurrencyIcon(icon, m_Type);
        icon.Object().SetLocalPosition(Vec2{random.NextFloat(-Scatter, Scatter), random.NextFloat(-Scatter, Scatter)});
        icon.Object().SetLocalScale(0.0f);
        Tweens::Scale(icon, 1, GrowSeconds);
        m_PopUpObjects.emplace_back(icon.Object());
    }
}

Routine PopUpRewardTip::Fly()
{
    const auto aimAt = [this](CurrencyTipUISlot& slot) {
        m_Slot = slot;
        slot.AddDependence(this);
    };
    Game::MainHUD()->ShowCurrency(m_Type, {this, aimAt});

    // A message box is read first: the icons keep out of sight while one is up, lest they lie over its text and
    // buttons, but fly on and pay on time all the same.
    WidgetGroup& look = Object().GetOrAdd<WidgetGroup>();
    float speed = StartSpeed;
    for (float left = LongestFlightSeconds; left > 0 && !m_PopUpObjects.empty(); left -= Time::Delta()) {
        look.Alpha = IsMessageShown() ? 0.0f : 1.0f;
        if (m_Slot) {
            MoveIcons(m_Slot->Value->Icon->Object().Position(), speed * Time::Delta());
            const float frames = Time::Delta() * static_cast<float>(Time::TargetFrameRate);
            speed = std::min(speed * std::pow(SpeedGrowthPerFrame, frames), TopSpeed);
        }
        co_await NextFrame();
    }
    Finish();
}

void PopUpRewardTip::MoveIcons(Vec2 target, float distance)
{
    std::erase_if(m_PopUpObjects, [&](const Handle<SceneObject>& icon) {
        const Vec2 position = icon->Position();
        const float gap = glm::distance(position, target);
        if (gap > ArrivalDistance) {
            icon->SetPosition(Lerp(position, target, std::min(distance / gap, 1.0f)));
            return false;
        }
        icon->Destroy();
        if (m_ArrivalSounds < MostArrivalSounds)
            CallAfter(m_ArrivalSounds++ * SecondsBetweenSounds,
                      {Game::HUD, [type = m_Type] { CurrencyDrop::PlayCurrencySound(type); }});
        return true;
    });
}

void PopUpRewardTip::Finish()
{
    Object().Destroy();
    Credit(m_Type, m_Count);
    if (m_Slot)
        m_Slot->Value->Refresh();
    CurrencyDrop::PlayCurrencySound(m_Type);
}

} // namespace Gloamrun
