/*
 * Shows one kind in a slot and counts its spawn wait down. Refresh derives the toggle, the id, the
 * pictures and the length of the wait from Value. The fixed step then shortens CurrentTime, and
 * the frame update draws what is left of it.
 */
#include "meta/team/UnitSlot.h"

#include "config/units/UnitDatabase.h"
#include "engine/core/Time.h"
#include "engine/widgets/Toggle.h"
#include "player/UserData.h"
#include "ui/core/Screens.h"

namespace Gloamrun {

REGISTER_TYPES(UnitSlot);

void UnitSlot::UpdateData(const UnitDataConfig* unit, Callback<bool> onValueChanged)
{
    if (!Toggle)
        return;
    UIObject::UpdateData(unit);
    // Without a callback the listeners already on the toggle stay.
    if (onValueChanged) {
        RemoveAllListeners();
        Toggle->OnChanged.Add(std::move(onValueChanged));
    }
}

void UnitSlot::Refresh()
{
    // First, because a group lets its last toggle go off only when that is hidden.
    SetShown(Toggle, Value != nullptr);
    Placeholder->SetActive(!Value);
    SetUnitId(Value ? Value->UnitId : Empty);
    if (!Value)
        return;

    ColdDownTime = Value->ColdDown;
    const Asset<Sprite> skin = UserData::Instance().GetZombieUsingSkinSprite(UnitId);
    Background->SetSprite(skin ? skin : Value->Sprite);
    // The cover takes the picture just chosen, so it matches the skin.
    Fill->SetSprite(Background->GetSprite());
}

void UnitSlot::SetUnitId(int id)
{
    UnitId = id;
    SetUnitExist(id != Empty);
}

void UnitSlot::SetUnitExist(bool isExist)
{
    Toggle->SetOn(isExist);
}

void UnitSlot::RemoveAllListeners()
{
    Toggle->OnChanged.Clear();
}

bool UnitSlot::GetSealState() const
{
    return SealIcon->Object().IsActive();
}

void UnitSlot::SetSealState(bool isSeal)
{
    SetShown(SealIcon, isSeal);
}

void UnitSlot::OnFixedStep()
{
    CurrentTime = std::max(0.0f, CurrentTime - Time::FixedStep);
}

void UnitSlot::OnUpdate()
{
    // With 2 of 8 seconds left the cover fills 0.25. At 0 nothing is divided, so a kind without a
    // wait is fine too.
    Fill->SetFill(CurrentTime > 0 ? CurrentTime / ColdDownTime : 0);
}

} // namespace Gloamrun
