/*
 * Offers the buildings that can still be raised, as cards in the rows of a list. Init gathers the
 * choices, gives the list the callback that closes the dialog and then hands over the rows. Each
 * cell passes that callback on to its cards as it fills them.
 */
#include "meta/base/warehouse/SelectUpgradeBuildingDialog.h"

#include "config/ConfigComponent.h"
#include "engine/motion/Animator.h"
#include "engine/widgets/RecyclingList.h"
#include "meta/base/BaseScreens.h"
#include "meta/base/BuildingRules.h"
#include "ui/core/Screens.h"
#include "ui/items/SelectUpgradeMotherBaseBuildingProfileItem.h"

namespace Gloamrun {

using BuildingChoice = std::pair<MotherBaseBuildingType, const MotherBaseBuildingConfig*>;
using BuildingCard = SelectUpgradeMotherBaseBuildingProfileItem;

class SelectUpgradeMotherBaseScrollView : public ListOf<std::vector<BuildingChoice>> {
public:
    Callback<> OnConfirm;
};

class SelectUpgradeMotherBaseCell : public ListCellOf<std::vector<BuildingChoice>> {
public:
    std::vector<Handle<BuildingCard>> Cards;
    FIELDS(Cards)

    void UpdateContent(const std::vector<BuildingChoice>& row) override
    {
        FillSlots(Cards, row, [this](BuildingCard& card, const BuildingChoice& choice) {
            // Set at every fill and before Init, so a cell that is filled with another row has its
            // cards wired again.
            card.OnConfirm = dynamic_cast<SelectUpgradeMotherBaseScrollView&>(List()).OnConfirm;
            card.Init(choice);
        });
    }

    void UpdatePosition(float position) override { PoseCell(Object().Require<Animator>(), position); }
};

REGISTER_TYPES(SelectUpgradeBuildingDialog, SelectUpgradeMotherBaseScrollView, SelectUpgradeMotherBaseCell);

void SelectUpgradeBuildingDialog::Init()
{
    BindClose(ReturnBtn);
    std::vector<BuildingChoice> choices;
    for (const auto& [type, config] : Game::Config->Get<MotherBaseBuildingDatabase>()->Tables) {
        // A building at level 0 is not built yet, and one at its last level has no next one: both
        // are left out.
        if (BuildingRules::LevelOf(type) > 0 && BuildingRules::FindNextLevel(type))
            choices.emplace_back(type, &config);
    }
    // Goes in before the rows, because a cell copies whatever the list holds at the moment it is
    // filled.
    SelectUpgradeMotherBaseScrollView->OnConfirm = {this, &Dialog::Dispose};
    SelectUpgradeMotherBaseScrollView->UpdateData(CutIntoRows(choices));
}

} // namespace Gloamrun
