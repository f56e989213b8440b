/*
 * Shows health as a strip that jumps to its new width and a second one that slides after it.
 * `EntityHpBar` reads the unit's health from the battle world on each update, hands it on, and
 * disposes of itself once the unit has none.
 */
#include "ui/hud/HpBar.h"

#include "battle/core/BattleWorld.h"
#include "ui/core/Screens.h"
#include "ui/hud/Main.h"

namespace Gloamrun {

REGISTER_TYPES(HpBar, EntityHpBar);

namespace {

constexpr float FrameWidth = 10;
constexpr float TrailDelay = 0.5f;
constexpr float TrailSeconds = 0.5f;

} // namespace

void HpBar::Init(HPData hp, std::string nameKey)
{
    m_FullWidth = Rect::Of(Object()).Size().x - FrameWidth;
    if (nameKey.empty())
        Name->SetText({});
    else
        Name->SetKey(std::move(nameKey));
    UIObject::Init(hp);
}

void HpBar::Refresh()
{
    // An equal value must stop here, as a repeated refresh would restart the trail's delay before
    // it could run out.
    if (std::exchange(m_LastHpData, Value) == Value)
        return;
    // With 30 of 120 health the ratio is 0.25, so a full width of 200 gives 50. An original value
    // of 0 gives an empty bar.
    const float ratio = Value.Hp.OriginalValue > 0 ? Value.Hp.CurrentValue / Value.Hp.OriginalValue : 0;
    const float width = m_FullWidth * std::clamp(ratio, 0.0f, 1.0f);
    Fill->SetWidth(width);

    m_DelayFillTween.Kill();
    const auto trail = [this](float shown) { DelayFill->SetWidth(shown); };
    m_DelayFillTween = Tweens::Value(this, DelayFill->Size().x, width, TrailSeconds, trail).Delayed(TrailDelay);
}

EntityHpBar& EntityHpBar::Create(Entity entity, std::string nameKey)
{
    auto& bar = Make<EntityHpBar>(Assets::Require<Template>("UI/HeroHpHUDItem"), Game::MainHUD()->HeroHpHUDRoot);
    bar.Init(entity, std::move(nameKey));
    return bar;
}

void EntityHpBar::Init(Entity entity, std::string nameKey)
{
    UIObject::Init(entity);
    const HPData* hp = BattleWorld().Find<HPData>(entity);
    HpBar->Init(hp ? *hp : HPData{}, std::move(nameKey));
}

void EntityHpBar::OnUpdate()
{
    if (Value == Entity{})
        return;
    if (const HPData* hp = BattleWorld().Find<HPData>(Value))
        HpBar->UpdateData(*hp);
    else
        Dispose();
}

} // namespace Gloamrun
