#pragma once

#include "config/CurrencyType.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "ui/core/WidgetTypes.h"

namespace Gloamrun {

class CurrencyTipUISlot;

// Pays a reward with a show: icons pop up where it was claimed and fly into the currency's tip, and then the amount is
// credited and the game saved. A save that is written before that already includes the amount.
class PopUpRewardTip : public Component {
public:
    Asset<Template> Prefab;
    FIELDS(Prefab)

    // A count of zero or less does nothing.
    static void CreateTip(const SceneObject& source, CurrencyType currencyType, int64_t count);
    static void CreateTip(Vec3 position, CurrencyType currencyType, int64_t count);

private:
    void Create(CurrencyType currencyType, int64_t count);
    void ScatterIcons();
    Routine Fly();
    void MoveIcons(Vec2 target, float distance);
    void Finish();

    CurrencyType m_Type{};
    int64_t m_Count = 0;
    std::vector<Handle<SceneObject>> m_PopUpObjects;
    Handle<CurrencyTipUISlot> m_Slot;
    int m_ArrivalSounds = 0;
};

} // namespace Gloamrun
