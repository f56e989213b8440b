#pragma once

#include "config/MotherBaseBuildingType.h"
#include "ui/core/UIObject.h"

namespace Gloamrun {

struct MotherBaseBuildingConfig;

// A building on which the player may spend an upgrade permit. Its template is "Item/BuildingProfileItem".
class SelectUpgradeMotherBaseBuildingProfileItem
    : public UIObject<std::pair<MotherBaseBuildingType, const MotherBaseBuildingConfig*>> {
public:
    Handle<Image> Icon;
    Handle<Label> Name;
    Handle<Label> Level;
    FIELDS(Icon, Name, Level)

    // The player has confirmed, whether or not the building could rise.
    Callback<> OnConfirm;

    void Refresh() override;

private:
    void AskToUpgrade();
    void Upgrade();

    int m_Level = 0;
};

} // namespace Gloamrun
