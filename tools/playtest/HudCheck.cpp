// What the HUD must not show, whatever its texts, for the checks of screenshots.

#include "../../tests/game/support/Shortcuts.h"
#include "ScreenCheck.h"
#include "engine/scene/SceneObject.h"
#include "game/Game.h"
#include "meta/store/StoreWindow.h"
#include "ui/hud/CharacterSkillButton.h"
#include "ui/hud/GoalList.h"
#include "ui/hud/Main.h"

namespace Playtest {

using namespace Engine;
using Gloamrun::Game;

namespace {

// The store's skill page shows the buttons that it equips.
bool ShowsTheStoresSkillPage()
{
    const auto* store = SceneObject::FindOfType<Gloamrun::StoreWindow>();
    return store && store->Object().IsActive() && store->CurrentUpgradeType == Gloamrun::UpgradeType::Skill;
}

// Rows already marked for destruction can still be among the children. Counting them would let a
// list that is about to be empty pass as filled.
int RowsOf(const Gloamrun::GoalList& list)
{
    return static_cast<int>(std::ranges::count_if(list.Content->Object().Children(),
                                                  [](const SceneObject* row) { return !row->IsDoomed(); }));
}

} // namespace

// Returns one message for each fault, and an empty list when there is none or no HUD to look at.
std::vector<std::string> FindHudFaults()
{
    std::vector<std::string> faults;
    const Gloamrun::Main* hud = Game::MainHUD();
    if (!hud || !Game::HUD)
        return faults;
    const std::string place = Testing::Shortcuts::CurrentPlace();
    // The loading screen is left out, so neither check below runs during it.
    if (place == "loading")
        return faults;
    if (place == "base" || place == "map") {
        for (const auto& button : {hud->SkillA, hud->SkillB}) {
            // An active button is a fault here unless the skill page of the store is open.
            if (button && button->Object().IsActive() && !ShowsTheStoresSkillPage())
                faults.push_back(fmt::format("{} shows on the {}: the skill buttons belong to a battle",
                                             button->Object().Path(), place));
        }
    }
    // Only a list that is active and has no lasting row is at fault; a hidden one may be empty.
    if (hud->Mission && hud->Mission->Object().IsActive() && RowsOf(*hud->Mission) == 0)
        faults.push_back(fmt::format("{} shows without a row", hud->Mission->Object().Path()));
    return faults;
}

} // namespace Playtest
