// What the game means to lie over what, and which texts may speak any language, for the checks of screenshots.

#include "ScreenCheck.h"
#include "Words.h"
#include "engine/flowchart/MenuDialog.h"
#include "engine/flowchart/SayDialog.h"
#include "engine/sequencer/Sequencer.h"
#include "engine/widgets/TextField.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/screens/SplashComponent.h"
#include "framework/screens/ToastComponent.h"
#include "game/Game.h"
#include "online/local/VideoCard.h"
#include "story/guides/NoviceGuides.h"
#include "story/guides/Spotlight.h"
#include "ui/core/ApplicationPanel.h"
#include "ui/core/Dialog.h"
#include "ui/core/Windows.h"
#include "ui/hud/Loading.h"
#include "ui/hud/Main.h"
#include "ui/hud/TopTip.h"

namespace Playtest {

using namespace Engine;
using Gloamrun::Game;

namespace {

template <class T>
bool Has(const SceneObject& object)
{
    return object.Get<T>() != nullptr;
}

bool IsInDialogOrWindow(const SceneObject& object)
{
    return object.GetInParents<Gloamrun::Dialog>() || object.GetInParents<Gloamrun::Windows>();
}

// Each of these is drawn over what was there before it, as a whole, and hides it on purpose.
struct Layer {
    bool (*Is)(const SceneObject&);
    // It talks over the HUD and the world, but must leave the dialog or window that it talks about readable.
    bool SparesDialogs = false;
};

const Layer Layers[] = {
    // A dialog lies over all that was open when it came.
    {Has<Gloamrun::Dialog>},
    // A window covers the HUD and the world, and so does the backdrop behind the open windows.
    {Has<Gloamrun::Windows>},
    {[](const SceneObject& object) {
        const Gloamrun::Main* hud = Game::MainHUD();
        return hud && hud->WindowsRoot.Get() == &object;
    }},
    // An app of the phone covers its home screen.
    {Has<Gloamrun::ApplicationBasePanel>},
    // A tip slides in over the map, the base and the HUD for a while.
    {[](const SceneObject& object) { return object.Parent() && Has<Gloamrun::TopTip>(*object.Parent()); }},
    // A guide darkens all but the control that it points at.
    {Has<Gloamrun::Guide>},
    {Has<Gloamrun::NoviceGuide>},
    // The story's cut-scenes and questions take the whole screen; its lines are spoken over the game.
    {Has<Sequencer>},
    {Has<MenuDialog>},
    {Has<SayDialog>, true},
    // The splash, the loading cover, a message that rises and fades, and the stand-in of a video lie over everything.
    {Has<QuorvexFramework::SplashComponent>},
    {Has<Gloamrun::Loading>},
    {Has<QuorvexFramework::ToastComponent>},
    {Has<Gloamrun::VideoCard>},
};

bool IsLayerOver(const SceneObject& part, const SceneObject& text)
{
    return std::ranges::any_of(Layers, [&](const Layer& layer) {
        return layer.Is(part) && !(layer.SparesDialogs && IsInDialogOrWindow(text));
    });
}

// Texts that need not be English in the English game.
bool MaySpeakAnyLanguage(const Label& label, const std::string& text)
{
    // What a player types.
    if (label.Object().GetInParents<TextField>())
        return true;
    // A language's own name, which a player looks for when he cannot read the current one.
    if (!Game::Localization)
        return false;
    return std::ranges::any_of(Game::Localization->SupportLanguages, [&text](QuorvexFramework::Language language) {
        return text == QuorvexFramework::LocalizationComponent::GetLanguageLabel(language);
    });
}

// TEMPORARY: faults that the checks found and that are being mended apart from them. Each line is a script, a
// screenshot ("*" for any), and the ends of the paths of the hidden text and of what covers it. Take a line out once
// its mend is in.
struct KnownFinding {
    std::string_view Script, Shot, Text, Cover;
};

const KnownFinding KnownFindings[] = {
    // The limit badge of the HUD's counters lies over the number.
    {"*", "*", "Top/Blood/Label", "Top/Blood/Max"},
    {"*", "*", "Top/Brain/Label", "Top/Brain/Max"},
    // The currency counters at the side lie over the phone's pages.
    {"phone_wallet", "attendance", "AttendancePanel/Content/Intro", "RightTip/RightTipSlot/CurrencyTip/Plate"},
    {"phone_wallet", "day9", "AttendancePanel/Content/Intro", "RightTip/RightTipSlot/CurrencyTip/Plate"},
    {"phone_wallet", "store_day2", "SurpriseHeader/Clock", "RightTip/RightTipSlot/CurrencyTip/Plate"},
    // Flying rewards lie over a message box, the dialog under it, and the phone's claim label.
    {"base_offers", "offline_video_failed", "TipDialog/Panel/Lines/BtnGroup/Button0/Text",
     "PopUpRewardTip/PopUpRewardIcon"},
    {"phone_wallet", "loop", "OfflineRewardAdDialog/Panel/Content/RewardSlotRoot/RewardItemSlot/Label",
     "PopUpRewardTip/PopUpRewardIcon"},
    {"phone_progress", "memorial_days", "MemorialDayCell/ClaimButton/CompleteText", "PopUpRewardTip/PopUpRewardIcon"},
    // The speaker's snapshot lies over the profile sheet's description.
    {"new_player", "team_guide_end", "UnitProfileDialog/Sheet/InfoPanel/DescScroll/Desc",
     "SayDialogRight/Safe/Box/Snapshot"},
};

bool EndsWithPath(const std::string& path, std::string_view end)
{
    return path.ends_with(end) && (path.size() == end.size() || path[path.size() - end.size() - 1] == '/');
}

bool IsKnown(const std::string& script, const std::string& shot, const ScreenFault& fault)
{
    const auto matches = [&](const KnownFinding& known) {
        return (known.Script == "*" || known.Script == script) && (known.Shot == "*" || known.Shot == shot) &&
               fault.Cover && EndsWithPath(fault.Label->Path(), known.Text) &&
               EndsWithPath(fault.Cover->Path(), known.Cover);
    };
    return std::ranges::any_of(KnownFindings, matches);
}

} // namespace

void CheckScreenshot(const std::string& script, const std::string& shot)
{
    // A sample runs without the game's texts, and speaks English.
    const bool isEnglish =
        !Game::Localization || Game::Localization->GetLanguage() == QuorvexFramework::Language::English;
    std::string report;
    for (const ScreenFault& fault : FindScreenFaults({isEnglish, IsLayerOver, MaySpeakAnyLanguage})) {
        if (IsKnown(script, shot, fault))
            continue;
        report += fmt::format("\n  {}/{}: {} \"{}\" {}{}", script, shot, fault.Label->Path(), fault.Text, fault.Reason,
                              fault.Cover ? " " + fault.Cover->Path() : "");
    }
    if (report.empty())
        return;
    Fail("the screenshot shows what no player should see:{}", report);
}

} // namespace Playtest
