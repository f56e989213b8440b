/*
 * Plays a short celebration for a unit the player owns. Init binds the close button, looks up the
 * player's record and the unit's configuration, and starts Celebrate only if both exist. Celebrate
 * then runs in sequence as a routine: the bar fills, the tip appears with a punch, and the message
 * is typed.
 */
#include "ui/dialogs/ZombieExpFullTipDialog.h"

#include "config/ConfigComponent.h"
#include "config/units/UnitDatabase.h"
#include "engine/motion/Tweens.h"
#include "player/UserData.h"
#include "ui/core/Screens.h"

namespace Gloamrun {

REGISTER_TYPES(ZombieExpFullTipDialog);

namespace {

constexpr Vec2 FullBar{460, 28};

} // namespace

void ZombieExpFullTipDialog::Init(int unitId)
{
    BindClose(Continue, AudioEnum::None);
    const ZombieDetailData* owned = UserData::Instance().GetZombieDetailData(unitId);
    const UnitDataConfig* unit = Game::Config->Get<UnitDatabase>()->FindUnit(unitId);
    if (owned && unit)
        StartRoutine(this, Celebrate(unit, owned->NeededExp()));
}

Routine ZombieExpFullTipDialog::Celebrate(const UnitDataConfig* unit, int neededExp)
{
    Icon->SetSprite(unit->Sprite);
    if (unit->CanJump)
        Tweens::JumpLocal(Icon, Icon->Object().LocalPosition(), 10, 5, 1.5f).Eased(Ease::Linear);
    // One value drives both bar and count, which keeps them in step: with 200 needed, a part of
    // 0.25 gives a bar 115 wide and the count 50/200.
    co_await Tweens::Value(this, 0, 1.0f, 0.5f, [this, neededExp](float part) {
        ExpProgress->SetSize({FullBar.x * part, FullBar.y});
        ExpLabel->SetText(Format("{0:F0}/{1}", part * static_cast<float>(neededExp), neededExp));
    });
    ExpLabel->SetText("MAX");
    SetShown(Tip, true);
    co_await Tweens::PunchScale(Tip, 0.2f, 0.4f, 0, 0);
    Tweens::Type(Label, Localize("[ZombieExpFullTipDialog.9dc907b78aaa0b048281412c80165c80]", Localize(unit->Name)),
                 0.5f);
}

} // namespace Gloamrun
