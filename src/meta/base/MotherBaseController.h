#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/motion/Tween.h"
#include "player/BaseRecords.h"
#include "ui/core/WidgetTypes.h"

namespace Gloamrun {

// What shows while an area of the base is on, with its lot first, and what shows while it is off.
struct AreaSwitch {
    std::vector<Handle<SceneObject>> Enable;
    std::vector<Handle<SceneObject>> Disable;
    FIELDS(Enable, Disable)
};

// The root of the base's scene. It shows the areas that the story has opened, and places the residents.
class MotherBaseController : public Component {
public:
    OrderedMap<MotherBaseAreaSwitchType, AreaSwitch> AreaSwitches;
    Asset<Template> FreePersonPrefab;
    Handle<SceneObject> FreePersonParent;
    FIELDS(AreaSwitches, FreePersonPrefab, FreePersonParent)

    // Null unless the player is in the base.
    static MotherBaseController* Current();
    // Glides the camera to something in the base while it zooms to that size.
    static Tween Focus(SceneObject& target, float cameraSize);

    void RefreshMotherBase();
    void SetAreaEnable(MotherBaseAreaSwitchType type, bool enable);
    // Taps the lot of an area as the player would, if it shows.
    void TapLot(MotherBaseAreaSwitchType type);
    // The cost icons on the lots.
    void RefreshMaterialShow();
    void UpdateAreaMaterials(MotherBaseAreaSwitchType type, bool enable);
    void RefreshMotherBaseFreePerson();
};

} // namespace Gloamrun
