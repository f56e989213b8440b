#pragma once

#include "config/CurrencyType.h"
#include "ui/core/UIObject.h"

namespace Gloamrun {

// A bar at the top of the HUD that follows one of the player's currencies.
class CurrencyUI : public UIObject<CurrencyType> {
public:
    Handle<Engine::Label> Label;
    Handle<Image> Progress;
    // Shows while the currency is at its limit.
    Handle<Image> Max;
    Handle<SceneObject> DoubleReward;
    // From here on the amount is shortened.
    float UseDoubleStringMinValue = 1000;
    FIELDS(Label, Progress, Max, DoubleReward, UseDoubleStringMinValue)

    void Refresh() override;
    void SetDoubleRewardActive(bool isActive);

private:
    void OnInit() override { m_IsBound = true; }
    void OnUpdate() override;

    bool m_IsBound = false;
};

} // namespace Gloamrun
