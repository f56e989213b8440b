#pragma once

#include "ui/core/Dialog.h"

namespace Gloamrun {

class SelectUpgradeMotherBaseScrollView;

// Lets the player pick the building that an upgrade permit raises.
class SelectUpgradeBuildingDialog : public Dialog {
public:
    Handle<Button> ReturnBtn;
    Handle<Gloamrun::SelectUpgradeMotherBaseScrollView> SelectUpgradeMotherBaseScrollView;
    FIELDS(ReturnBtn, SelectUpgradeMotherBaseScrollView)

    void Init();

private:
    void OnOpen() override { FadeIn(); }
};

} // namespace Gloamrun
