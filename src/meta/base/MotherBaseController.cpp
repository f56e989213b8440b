/*
 * Shows the base as the player's record has it: areas on or off, cost icons on the lots, and
 * residents in their places. AreaSwitches lists for an area the objects to show while it is on and
 * those to show while it is off. Whether an area is on is asked of UserData at each refresh and
 * not stored here, so a refresh can be repeated at will.
 */
#include "meta/base/MotherBaseController.h"

#include "framework/core/Log.h"
#include "game/CenterControlComponent.h"
#include "game/SpawnQuad.h"
#include "meta/base/MotherBaseEmptyBuilding.h"
#include "meta/base/MotherBaseFreePerson.h"
#include "player/UserData.h"
#include "ui/core/Screens.h"

namespace Gloamrun {

REGISTER_TYPES(MotherBaseController);

namespace {

constexpr float GlideSpeed = 20;
constexpr float ZoomSeconds = 0.2f;

} // namespace

MotherBaseController* MotherBaseController::Current()
{
    return Game::CenterControl ? Game::CenterControl->MotherBaseController.Get() : nullptr;
}

// Glide and zoom start together but end apart: at speed 20 a target 40 units away takes 2 seconds,
// while the zoom is over in 0.2. Callers hang their next step on the end of the returned tween.
Tween MotherBaseController::Focus(SceneObject& target, float cameraSize)
{
    SpawnQuad& rig = SpawnQuad::Instance();
    return TweenSequence(target)
        .Then(rig.MoveTargetToWithSpeed(target.Position(), GlideSpeed))
        .With(rig.MoveVirtualCameraOrthographicSizeTo(cameraSize, ZoomSeconds));
}

void MotherBaseController::RefreshMotherBase()
{
    for (const MotherBaseAreaSwitchType type : EnumValues<MotherBaseAreaSwitchType>())
        SetAreaEnable(type, UserData::Instance().IsAreaEnabled(type));
}

// This changes only what shows. The player's record is not written, so a later RefreshMotherBase
// goes by the record again.
void MotherBaseController::SetAreaEnable(MotherBaseAreaSwitchType type, bool enable)
{
    const AreaSwitch* area = AreaSwitches.Find(type);
    if (!area) {
        Log::Error("未找到{}区域", EnumName(type));
        return;
    }
    for (const Handle<SceneObject>& object : area->Enable)
        object->SetActive(enable);
    for (const Handle<SceneObject>& object : area->Disable)
        object->SetActive(!enable);
}

void MotherBaseController::TapLot(MotherBaseAreaSwitchType type)
{
    const AreaSwitch* area = AreaSwitches.Find(type);
    // The list has to be tested for being empty before its front is read. A hidden first object
    // means that the lot is not there to tap, for instance because its building stands.
    if (!area || area->Enable.empty() || !area->Enable.front()->IsActive())
        return;
    if (auto* lot = area->Enable.front()->Get<MotherBaseEmptyBuilding>())
        lot->Tap();
}

void MotherBaseController::RefreshMaterialShow()
{
    for (const MotherBaseAreaSwitchType type : EnumValues<MotherBaseAreaSwitchType>())
        UpdateAreaMaterials(type, UserData::Instance().IsAreaEnabled(type));
}

void MotherBaseController::UpdateAreaMaterials(MotherBaseAreaSwitchType type, bool enable)
{
    const AreaSwitch* area = AreaSwitches.Find(type);
    if (!area || !enable)
        return;
    for (const Handle<SceneObject>& object : area->Enable) {
        if (auto* lot = object->Get<MotherBaseEmptyBuilding>())
            lot->UpdateUI();
    }
}

void MotherBaseController::RefreshMotherBaseFreePerson()
{
    // The old residents go first, or each refresh would add another set. Init draws anew whether a
    // resident offers a chat.
    FreePersonParent->DestroyChildren();
    for (const auto& [unitId, resident] : UserData::Instance().MotherBaseFreePersonChatDic)
        Make<MotherBaseFreePerson>(FreePersonPrefab, FreePersonParent).Init(unitId);
}

} // namespace Gloamrun
