#pragma once

#include "engine/core/Callback.h"
#include "framework/core/QuorvexFrameworkComponent.h"
#include "game/Gloamrun.h"

#include <string>
#include <vector>

namespace Gloamrun {

class UISlotBase;

// Sets the HUD, the loading cover and the music for the place that the player comes to, and offers the buttons of
// rewarded videos during a stay.
class SceneComponent : public QuorvexFrameworkComponent {
public:
    static constexpr std::string_view MotherBase = "MotherBase";
    static constexpr std::string_view BattleScene = "BattleScene";
    static constexpr float FirstAdTime = 60;

    // One of the two names above, or empty before the first entry. The level map does not change it.
    std::string CurrentScene;
    float NextAdShowTime = FirstAdTime;
    bool HasShowBattleSceneAd = false;
    // Seconds since the last change of place.
    float TimeSince = 0;

    void ResetAllTime();

    void OnEnterMotherBase();
    void OnLeaveMotherBase();
    void OnEnterBattleScene(Callback<> onLoadingHide);
    void OnLeaveBattleScene();
    void OnEnterMap();

    // Each adds a button to the HUD's right-hand column; `onCreate` gets its slot.
    void ShowMaterialRewardAd(Callback<UISlotBase&> onCreate = {});
    void ShowRefreshLimitLevelAd(Callback<UISlotBase&> onCreate = {});
    void ShowCombatEnhancementAd(Callback<UISlotBase&> onCreate = {});

protected:
    void OnUpdate() override;

private:
    using Slots = std::vector<Handle<UISlotBase>>;

    Callback<UISlotBase&> KeepIn(Slots& slots);
    static void HideAll(Slots& slots);

    Slots m_MotherBaseSlots;
    Slots m_BattleSlots;
};

} // namespace Gloamrun
