// What the game means to lie over what, and which texts may speak any language, for the checks of screenshots.

#include "ScreenCheck.h"
#include "Words.h"
#include "engine/flowchart/MenuDialog.h"
#include "engine/flowchart/SayDialog.h"
#include "engine/sequencer/Sequencer.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Scroller.h"
#include "engine/widgets/TextField.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/screens/SplashComponent.h"
#include "framework/screens/ToastComponent.h"
#include "game/Game.h"
#include "online/local/VideoCard.h"
#include "render/scripts/FlowerChange.h"
#include "story/guides/NoviceGuides.h"
#include "story/guides/Spotlight.h"
#include "ui/core/ApplicationPanel.h"
#include "ui/core/Dialog.h"
#include "ui/core/Windows.h"
#include "ui/dialogs/TipDialog.h"
#include "ui/hud/GoalList.h"
#include "ui/hud/Loading.h"
#include "ui/hud/Main.h"
#include "ui/hud/PopUpRewardTip.h"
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

bool IsInDialog(const SceneObject& object)
{
    return object.GetInParents<Gloamrun::Dialog>() != nullptr;
}

// Each of these is drawn over what was there before it, as a whole, and hides it on purpose.
struct Layer {
    bool (*Is)(const SceneObject&);
    // It talks over the HUD, the world and the foot of a window, which fills the screen, but must leave readable the
    // dialog that it talks about.
    bool SparesDialogs = false;
    // It passes over everything but a message box.
    bool SparesMessages = false;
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
    // A tip slides in at the top over whatever shows, for a few seconds, as a notice does.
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
    // Petals that the story scatters over the whole screen, for a moment.
    {Has<Gloamrun::FlowerChange>},
    // The goal list, cut at its height, fades out the row that it cuts.
    {[](const SceneObject& object) {
        const Gloamrun::GoalList* list = object.GetInParents<Gloamrun::GoalList>();
        return list && list->CutFade.Get() == &object;
    }},
    // A reward's icons cross the screen for a moment on their way to the counters. A message box is read first: they
    // keep out of sight while one is up, so over one they are a fault.
    {Has<Gloamrun::PopUpRewardTip>, false, true},
};

bool IsLayerOver(const SceneObject& part, const SceneObject& text)
{
    return std::ranges::any_of(Layers, [&](const Layer& layer) {
        return layer.Is(part) && !(layer.SparesDialogs && IsInDialog(text)) &&
               !(layer.SparesMessages && text.GetInParents<Gloamrun::TipDialog>());
    });
}

// A list that scrolls slides its rows past the edges of its viewport, and cuts the row that stands there, along the
// axis that it scrolls.
bool MayCut(const SceneObject& mask, int axis)
{
    for (const SceneObject* holder : {&mask, static_cast<const SceneObject*>(mask.Parent())}) {
        if (!holder)
            continue;
        const auto* view = holder->Get<ScrollView>();
        if (view && view->Content && view->Content->Object().Parent() == &mask && view->Axis() == axis)
            return true;
        const auto* scroller = holder->Get<Scroller>();
        if (scroller && scroller->Axis() == axis)
            return true;
    }
    return false;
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

} // namespace

void CheckScreenshot(const std::string& script, const std::string& shot)
{
    // A sample runs without the game's texts, and speaks English.
    const bool isEnglish =
        !Game::Localization || Game::Localization->GetLanguage() == QuorvexFramework::Language::English;
    std::string report;
    for (const ScreenFault& fault : FindScreenFaults({isEnglish, IsLayerOver, MaySpeakAnyLanguage, MayCut})) {
        // One line to a fault, whatever the text's lines.
        std::string text = fault.Text;
        for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2))
            text.replace(at, 1, "\\n");
        report += fmt::format("\n  {}/{}: {} \"{}\" {}{}", script, shot, fault.Label->Path(), text, fault.Reason,
                              fault.Cover ? " " + fault.Cover->Path() : "");
    }
    for (const std::string& fault : FindHudFaults())
        report += fmt::format("\n  {}/{}: {}", script, shot, fault);
    if (report.empty())
        return;
    Fail("the screenshot shows what no player should see:{}", report);
}

} // namespace Playtest
