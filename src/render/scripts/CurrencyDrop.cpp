/*
 * Splits an amount of currency into icons, throws them up, and credits each icon's share when it
 * reaches the tip. Create makes the icons and starts Fly, which runs the stages in order: leap,
 * rest, wait for the tip, collect. Collect takes an icon off the shared list as it is credited,
 * and Fly credits those left over, so no share is paid twice. The tip must be set before Collect,
 * since crediting reads it. Fly destroys the drop's object at the end.
 */
#include "render/scripts/CurrencyDrop.h"

#include "config/Constant.h"
#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/entities/JobRandom.h"
#include "engine/gfx/SceneSprite.h"
#include "engine/host/Seeds.h"
#include "engine/motion/WidgetTweens.h"
#include "engine/scene/Binding.h"
#include "engine/scene/Template.h"
#include "framework/audio/AudioComponent.h"
#include "game/Game.h"
#include "game/ResourceComponent.h"
#include "player/UserData.h"

namespace Gloamrun {
namespace {

constexpr int64_t WorthPerIcon = 10;
constexpr int64_t MaxIcons = 25;
constexpr float BlinkSeconds = 1;

constexpr float LaunchSeconds = 0.75f;
constexpr float LaunchRate = 2; // The leap plays at double speed.
constexpr float RestSeconds = 1;

constexpr float CollectSeconds = 5;
constexpr float StartSpeed = 0.01f;
// Applied once a frame and not scaled by time: from 0.01, the speed reaches the cap of 100 after
// 23 frames.
constexpr float SpeedGrowthPerFrame = 1.5f;
constexpr float TopSpeed = 100;
constexpr float ArrivalDistance = 1;
constexpr int MaxArrivalSounds = 5;
constexpr float SecondsBetweenSounds = 0.1f;

AudioEnum SoundOf(CurrencyType currencyType)
{
    switch (currencyType) {
    case CurrencyType::Blood:
    case CurrencyType::Brain:
    case CurrencyType::BiologicalMaterial:
        return AudioEnum::UISound_BiologicalMaterial;
    case CurrencyType::Money:
        return AudioEnum::UISound_Coins;
    case CurrencyType::Inspiration:
        return AudioEnum::UISound_Inspiration;
    case CurrencyType::BuildingMaterial:
        return AudioEnum::UISound_BuildingMaterial;
    case CurrencyType::Stardust:
        return AudioEnum::UISound_Stardust;
    default:
        return AudioEnum::None;
    }
}

// Moves in the plane and never past the target. False once the object is there.
bool Approach(SceneObject& object, Vec3 target, float step)
{
    const Vec3 way = target - object.Position();
    // Tested before the move, so an icon that lands on the target counts as arrived in the next
    // frame. It also keeps the length in the division below from being zero.
    if (glm::length(Vec2(way)) <= ArrivalDistance)
        return false;
    // The share of the way is capped at 1: with 10 to go, a step of 4 covers 0.4 of it, and a step
    // of 20 ends on the target.
    object.SetPosition(Vec2(object.Position() + way * std::min(1.0f, step / glm::length(way))));
    return true;
}

} // namespace

REGISTER_TYPES(CurrencyDrop, CurrencyDropParticle);

void CurrencyDropParticle::GetCurrency(const CurrencyDropTarget& tip) const
{
    // The credit comes first, so whatever Refresh reads already includes this share. Nothing here
    // stops a second credit: callers must drop the icon from the list or end the drop afterwards.
    UserData::Instance().AddCurrency(CurrencyType, CurrencyCount);
    tip.Refresh();
}

void CurrencyDrop::PlayCurrencySound(CurrencyType currencyType)
{
    Game::Audio->PlayUISound(SoundOf(currencyType));
}

void CurrencyDrop::Create(CurrencyType currencyType, int64_t count)
{
    if (count <= 0) {
        Object().Destroy();
        return;
    }
    // Whole shares add up exactly, in whatever order they arrive.
    const int64_t iconCount = std::clamp<int64_t>(count / WorthPerIcon, 1, MaxIcons);
    JobRandom random(Seeds::Next());
    for (int64_t index = 1; index <= iconCount; ++index) {
        // The last icon takes the remainder. An amount of 57 makes 5 icons, four worth 11 and one
        // worth 13. An amount of 7 still gets one icon, and 1000 gives 25 icons of 40.
        const int64_t worth = count / iconCount + (index == iconCount ? count % iconCount : 0);
        AddIcon(currencyType, worth).Velocity = {random.NextFloat(-1, 1), random.NextFloat(5, 8)};
    }
    StartRoutine(this, Fly(currencyType));
    PlayCurrencySound(currencyType);
}

CurrencyDropParticle& CurrencyDrop::AddIcon(CurrencyType currencyType, int64_t worth)
{
    auto& icon = IconTemplate->Instantiate(&Object()).Require<CurrencyDropParticle>();
    icon.CurrencyType = currencyType;
    icon.CurrencyCount = static_cast<double>(worth);
    icon.Icon->Sprite = icon.Active->Sprite = Game::Resource->GetCurrencyTypeIcon(currencyType);
    Tweens::Fade(Handle<Drawable>(icon.Active), 0, BlinkSeconds).Looped(Tween::Endless, LoopMode::BackAndForth);
    m_CurrencyDropObjects.emplace_back(icon);
    return icon;
}

Routine CurrencyDrop::Fly(CurrencyType currencyType)
{
    co_await Launch();
    co_await Seconds(RestSeconds);
    co_await WaitForTip(currencyType);
    co_await Collect();
    // Icons are left here when the time ran out or the tip had no icon to fly to.
    for (const auto& icon : m_CurrencyDropObjects) {
        if (icon)
            icon->GetCurrency(*m_Tip);
    }
    Object().Destroy();
}

Routine CurrencyDrop::Launch()
{
    for (float left = LaunchSeconds; left > 0; left -= Time::Delta()) {
        // The leap lasts 0.75 seconds but covers 1.5 seconds of motion, as position and velocity
        // both advance by the doubled step.
        const float step = Time::Delta() * LaunchRate;
        for (const auto& icon : m_CurrencyDropObjects) {
            icon->Object().SetPosition(Vec2(icon->Object().Position()) + icon->Velocity * step);
            icon->Velocity += Vec2(Constant::Gravity) * step;
        }
        co_await NextFrame();
    }
}

Routine CurrencyDrop::WaitForTip(CurrencyType currencyType)
{
    // The answer need not come at once, so the wait goes on until there is a tip or nobody to ask.
    // The empty tip made in the second case has no icon, so Collect ends immediately and Fly
    // credits everything.
    ShowCurrencyTip(currencyType, Object(), {this, [this](CurrencyDropTarget tip) { m_Tip = std::move(tip); }});
    co_await Until([this] { return m_Tip || !ShowCurrencyTip; });
    if (!m_Tip)
        m_Tip.emplace();
}

Routine CurrencyDrop::Collect()
{
    float speed = StartSpeed;
    // The tip's icon is checked again in each frame because it may vanish during the flight; the
    // icons still on their way are then left to Fly.
    for (float left = CollectSeconds; left > 0 && m_Tip->Icon && !m_CurrencyDropObjects.empty();
         left -= Time::Delta()) {
        const Vec3 target = m_Tip->Icon->Position();
        for (auto& icon : m_CurrencyDropObjects) {
            if (icon && !Approach(icon->Object(), target, speed * Time::Delta())) {
                Arrive(*icon);
                // Only marked here, because erasing it now would upset the loop over the list.
                icon = nullptr;
            }
        }
        std::erase_if(m_CurrencyDropObjects, [](const auto& icon) { return !icon; });
        speed = std::min(speed * SpeedGrowthPerFrame, TopSpeed);
        co_await NextFrame();
    }
}

// The first five arrivals sound after delays of 0, 0.1, 0.2, 0.3 and 0.4 seconds, so icons that
// land in the same frame are heard one after another. Later ones are silent. The callback copies
// the type because the icon is destroyed before the sound plays.
void CurrencyDrop::Arrive(CurrencyDropParticle& icon)
{
    icon.GetCurrency(*m_Tip);
    icon.Object().Destroy();
    // The last sounds come after the drop is gone.
    if (m_SoundCount < MaxArrivalSounds)
        CallAfter(m_SoundCount++ * SecondsBetweenSounds,
                  {Game::Audio, [type = icon.CurrencyType] { PlayCurrencySound(type); }});
}

} // namespace Gloamrun
