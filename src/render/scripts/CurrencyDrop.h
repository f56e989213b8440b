#pragma once

#include "config/CurrencyType.h"
#include "engine/assets/Asset.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "game/Gloamrun.h"

namespace Engine {
class SceneSprite;
class Template;
} // namespace Engine

namespace Gloamrun {

// The place on the screen that a drop's icons fly to.
struct CurrencyDropTarget {
    Handle<SceneObject> Icon;
    Callback<> Refresh; // Told of each credit.
};

// One icon of a drop.
class CurrencyDropParticle : public Component {
public:
    Handle<SceneSprite> Icon;
    Handle<SceneSprite> Active; // Blinks over the icon.
    FIELDS(Icon, Active)

    Vec2 Velocity{};
    Gloamrun::CurrencyType CurrencyType{};
    double CurrencyCount = 0;

    // Credits this icon's share to the player.
    void GetCurrency(const CurrencyDropTarget& tip) const;
};

// A spray of currency icons that leap out of a spot, rest, and fly into the currency's tip. The player gets the whole
// amount however the flight goes. It runs on engine time, so a pause does not stop it.
class CurrencyDrop : public Component {
public:
    Asset<Template> IconTemplate;
    FIELDS(IconTemplate)

    // Shows a currency's tip, keeps it open for as long as the given object lives, and answers with it. While this is
    // empty, drops are credited without a flight. The main HUD sets it.
    static inline Callback<CurrencyType, SceneObject&, Callback<CurrencyDropTarget>> ShowCurrencyTip;

    static void PlayCurrencySound(CurrencyType currencyType);

    void Create(CurrencyType currencyType, int64_t count);

private:
    CurrencyDropParticle& AddIcon(CurrencyType currencyType, int64_t worth);
    Routine Fly(CurrencyType currencyType);
    Routine Launch();
    Routine WaitForTip(CurrencyType currencyType);
    Routine Collect();
    void Arrive(CurrencyDropParticle& icon);

    std::vector<Handle<CurrencyDropParticle>> m_CurrencyDropObjects; // Not yet credited.
    std::optional<CurrencyDropTarget> m_Tip;
    int m_SoundCount = 0;
};

} // namespace Gloamrun
