/*
 * Runs the guides that darken the screen around one control, and checks where the hole lies, which
 * taps and drags pass through it and when the story goes on. Several tests play a small chart
 * whose last command is DestroySelf, so a handle that is still true means that the story waits at
 * the guide, and false that it got past it. Others build a guide from JSON below the HUD's canvas
 * and call its handlers directly. Typed texts, opening windows and closing holes take game time,
 * so the seconds stepped between taps are part of what is checked.
 */
#include "config/ConfigComponent.h"
#include "config/ReadOnlyVariableData.h"
#include "config/VariableDatabase.h"
#include "engine/core/Files.h"
#include "engine/gfx/Camera.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene/Binding.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Rect.h"
#include "engine/widgets/WidgetGroup.h"
#include "game/support/HudTest.h"
#include "meta/base/BuildingWindow.h"
#include "meta/team/UnitSlot.h"
#include "online/local/LocalAnalytics.h"
#include "player/UserData.h"
#include "story/guides/NoviceGuides.h"
#include "story/guides/Spotlight.h"
#include "ui/core/Windows.h"
#include "ui/hud/HUDComponent.h"
#include "ui/hud/Main.h"

namespace Gloamrun {
namespace {

using namespace Testing;

class Guides : public HudTest {
protected:
    // Reads the database through Game::Config, so it relies on the base fixture, whose constructor
    // runs first, to have set that up.
    Guides() { ReadOnlyVariableData::Create(*Game::Config->Get<VariableDatabase>()); }

    // The argument is the whole JSON array of commands for the chart's only block: ["DestroySelf"]
    // becomes {"Flowchart": {"Blocks": {"Start": ["DestroySelf"]}}}. The handle that comes back
    // turns false once the chart's object is destroyed.
    static Handle<SceneObject> Play(const std::string& blocks)
    {
        return Template::FromData(Json::Parse(R"({"Flowchart": {"Blocks": {"Start": )" + blocks + "}}}"), "test")
            ->Instantiate();
    }

    // A spotlight over the HUD's menu button, which counts its taps.
    Handle<SceneObject> SpotlightMenu(const std::string& fields)
    {
        Hud().MenuButton->OnClick.Set(Forever, [this] { ++MenuTaps; });
        const Rect& menu = Hud().MenuButton->GetRect();
        // The command takes its position in the canvas's own space, so the button's centre is
        // worked out in world space and brought back through the inverse of the canvas's matrix.
        const Vec2 centre = Game::HUD->Canvas->Object().LocalToWorld().Inverse().Point(
            (menu.WorldCorners()[0] + menu.WorldCorners()[2]) / 2.0f);
        // Doubled braces are fmt's way of writing single ones. The comma before the extra fields
        // is added only when there are some, because JSON allows none before a closing brace.
        return Play(fmt::format(R"([{{"ChangeMaskPosition": null, "Prefab": "Guide/Hole", "Position": [{}, {}],
            "WidthAndHeight": [150, 150]{}{}}}, "DestroySelf"])",
                                centre.x, centre.y, fields.empty() ? "" : ", ", fields));
    }

    // Runs on through all spotlights of one test, so a tap that must not arrive is seen as an
    // unchanged count.
    int MenuTaps = 0;
};

TEST_F(Guides, ATapInTheHoleReachesTheControlBelowAndTheStoryGoesOnAfterIt)
{
    // With the HUD locked the menu button cannot be tapped in the ordinary way, so the one tap
    // counted later must have come through the hole.
    Hud().SetUIInteractable(false);
    const Handle chart = SpotlightMenu(R"("ContentGuid": "[Guide.Sample]", "TextAnimTime": 1)");
    StepSeconds(0.5);
    // Half a second into a text that takes one second the hole is not armed yet, so neither this
    // tap nor the one on the button counts.
    Tap("CommonMask/Hole");
    Tap("MenuButton");
    EXPECT_EQ(MenuTaps, 0);
    // Brings the time to 1.2 seconds, past the end of the typing, so the whole text stands and the
    // hole is armed.
    StepSeconds(0.7);
    EXPECT_EQ(TextOf("CommonMask/Content"), "Tap here. It will not bite. Probably.");
    Photograph("spotlight");
    Tap("CommonMask/Dialog");
    EXPECT_EQ(MenuTaps, 0);
    EXPECT_TRUE(chart);

    Tap("CommonMask/Hole");
    EXPECT_EQ(MenuTaps, 1);
    EXPECT_FALSE(Game::HUD->CommonMask->IsActiveSelf());
    // The mask goes at once, but the chart outlives the tap for a moment. It may be checked as
    // gone only after the wait below.
    EXPECT_TRUE(chart);
    StepSeconds(0.4);
    EXPECT_FALSE(chart);
}

TEST_F(Guides, WithoutTextTheHoleIsArmedAtOnceAndAnyTapMayGoOn)
{
    const Handle waiting = SpotlightMenu("");
    StepFrames(2);
    Tap("CommonMask/Hole");
    EXPECT_EQ(MenuTaps, 1);
    StepSeconds(0.4);
    EXPECT_FALSE(waiting);

    const Handle anywhere = SpotlightMenu(R"("ClickMaskCanNext": true)");
    StepFrames(2);
    Tap("CommonMask/Hole");
    // With ClickMaskCanNext the mask keeps the tap for itself: the count stays at 1 from the first
    // spotlight, and the chart is gone one frame later instead of after a pause.
    EXPECT_EQ(MenuTaps, 1);
    StepFrames(1);
    EXPECT_FALSE(anywhere);
    EXPECT_FALSE(Game::HUD->CommonMask->IsActiveSelf());

    // The second arms itself while the tap on the first is still being handled, and keeps its tap.
    const std::string step = R"({"ChangeMaskPosition": null, "Prefab": "Guide/Hole", "ClickMaskCanNext": true})";
    const Handle twice = Play("[" + step + ", " + step + R"(, "DestroySelf"])");
    for (int tap = 0; tap < 2; ++tap) {
        StepFrames(2);
        // One tap may finish one step only. Were the first tap to count for both, the mask would
        // already be gone in the second round.
        ASSERT_TRUE(Game::HUD->CommonMask->IsActiveSelf()) << tap;
        Tap("CommonMask");
    }
    StepFrames(1);
    EXPECT_FALSE(twice);
}

TEST_F(Guides, AFirstUseWaitsForItsWindowAndGoesOnWithoutOne)
{
    // The building has to stand before the chart opens its window, which the guide then attaches
    // to.
    Player().ConstructionComplete(MotherBaseBuildingType::Blood);
    const Handle blood = Play(R"([{"ControlMotherBaseShow": null, "BuildingType": "Blood", "IsShow": true},
        "FirstUseBlood", "DestroySelf"])");
    // Long enough for the window to open and for the hole to shrink to its final radius, which is
    // measured below.
    StepSeconds(2.5);
    ASSERT_TRUE(Shows("BloodBuildNoviceGuide/TipObj1"));
    EXPECT_TRUE(Shows("BloodBuildingWindow/ItemScrollRect/13")) << "the first level's upgrade is offered";
    EXPECT_EQ(TextOf("BloodBuildNoviceGuide/Tip1Text"), "Spend Blood here to make your horde stronger.");
    Photograph("blood-guide");
    const Guide& spotlight = FindShown("BloodBuildNoviceGuide")->Require<BloodBuildNoviceGuide>().Mask.Get()[0];
    EXPECT_NEAR(spotlight.Radius(), 150, 2) << "the hole has closed in on its control";
    EXPECT_TRUE(blood);
    Tap("BloodBuildNoviceGuide/TipObj1");
    StepFrames(2);
    EXPECT_FALSE(blood);
    EXPECT_FALSE(Shows("BloodBuildNoviceGuide"));

    // No window of this building was opened, so the guide has nothing to attach to. It still waits
    // after 4 seconds, has given up by 5.5, and leaves one error behind while the story goes on.
    const Handle missing = Play(R"(["FirstUnLockDrawIdea", "DestroySelf"])");
    StepSeconds(4);
    EXPECT_TRUE(missing);
    StepSeconds(1.5);
    EXPECT_FALSE(missing);
    EXPECT_EQ(Errors.Take().size(), 1u);
}

TEST_F(Guides, TheResearchGuideWaitsForTheNewSlotAndTheWorkshopsForOneTap)
{
    Player().ConstructionComplete(MotherBaseBuildingType::UpgradeZombie);
    Player().ConstructionComplete(MotherBaseBuildingType::DrawIdea);
    const Handle research = Play(R"([{"ControlMotherBaseShow": null, "BuildingType": "UpgradeZombie", "IsShow": true},
        "FirstUseResearchCenter", "DestroySelf"])");
    StepSeconds(2.5);
    EXPECT_EQ(TextOf("UpgradeZombieBuildingWindow/BuildingInfo/Name"), "Research Centre");
    Photograph("research-guide");
    Tap("ResearchCenterNoviceGuide/TipObj1");
    // The second hole lies in a window that the first tap opens, so both need time to appear.
    StepSeconds(1.5);
    ASSERT_TRUE(Shows("ResearchCenterNoviceGuide/TipObj2"));
    EXPECT_TRUE(Shows("ResearchCenter"));
    Tap("ResearchCenterNoviceGuide/TipObj2");
    // After the second tap the guide shows no hole but has not ended, since it waits for the new
    // slot.
    StepSeconds(1);
    EXPECT_FALSE(Shows("ResearchCenterNoviceGuide/TipObj2"));
    EXPECT_TRUE(research);
    // Switching the tab on by hand stands for the slot becoming available, which is what brings up
    // the third hole.
    FindShown("ResearchCenter")->At("Tabs/ToggleGirl").SetActive(true);
    StepSeconds(1.5);
    ASSERT_TRUE(Shows("ResearchCenterNoviceGuide/TipObj3"));
    Tap("ResearchCenterNoviceGuide/TipObj3");
    StepFrames(2);
    EXPECT_FALSE(research);
    // Closes the research windows first, so that the next guide is not checked with them still
    // open.
    Windows::HideAll();
    StepSeconds(1);

    const Handle drawing = Play(R"([{"ControlMotherBaseShow": null, "BuildingType": "DrawIdea", "IsShow": true},
        "FirstUnLockDrawIdea", "DestroySelf"])");
    StepSeconds(2.5);
    Photograph("drawing-guide");
    // The fragments are there before the tap, so they are handed out when the guide starts and not
    // when it ends.
    EXPECT_EQ(Player().DrawIdeaFragments.At(DrawIdeaPerson::Girl), 5);
    Tap("DrawIdeaNoviceGuide/TipObj1");
    StepFrames(2);
    EXPECT_FALSE(drawing);
}

// The blood bank's darkening covers only the list below the building's panel, yet its hole must lie over the row.
TEST_F(Guides, AHoleInADarkeningThatCoversPartOfTheScreenLiesOverItsControl)
{
    Player().ConstructionComplete(MotherBaseBuildingType::Blood);
    const Handle blood = Play(R"([{"ControlMotherBaseShow": null, "BuildingType": "Blood", "IsShow": true},
        "FirstUseBlood", "DestroySelf"])");
    StepSeconds(2.5);
    // The place that takes the tap and the hole that is drawn are two separate things, one a
    // rectangle and the other a vector in the material. Both are compared in the canvas's space,
    // within one unit.
    const Rect& hole = The("BloodBuildNoviceGuide/TipObj1");
    const Vec2 holeCentre = Game::HUD->Canvas->Object().LocalToWorld().Inverse().Point(
        (hole.WorldCorners()[0] + hole.WorldCorners()[2]) / 2.0f);
    const Vec4 drawnCentre = The<Image>("BloodBuildNoviceGuide/MaskUse").GetMaterial()->GetVector("_Center");
    EXPECT_NEAR(drawnCentre.x, holeCentre.x, 1);
    EXPECT_NEAR(drawnCentre.y, holeCentre.y, 1);
    Tap("BloodBuildNoviceGuide/TipObj1");
    StepFrames(2);
    EXPECT_FALSE(blood);
}

TEST_F(Guides, TheDrawingLessonActsOutEachStepAndClosesAfterTheLast)
{
    // Paths are resolved from Lesson, so ../Absorb and ../Bar are its siblings. Lesson starts
    // inactive, and of its six tips only T0 is on, which is the state that the first step expects.
    SceneObject& root = Template::FromData(Json::Parse(R"({"Rect": "fill", "Children": [
        {"Name": "Bar", "Include": "Shared/Slider"}, {"Name": "Absorb", "Image": {}},
        {"Name": "Lesson", "Rect": "fill", "Active": false, "ConceptNoviceGuide": {
            "RegionalTips": ["T0", "T1", "T2", "T3", "T4", "T5"], "TipText": "Text", "BtnShow": "Show",
            "AbsorbBtn": "../Absorb", "ClickBtn": "Next", "Slider": "../Bar",
            "BtnSprites": ["Workshop/button_normal", "Workshop/button_normal_pressed", "Workshop/button_yellow"]},
         "Children": [{"Name": "Next", "Rect": "fill", "Image": {}, "Button": {}}, {"Name": "Text", "Label": ""},
            {"Name": "Show", "Image": {}}, {"Name": "T0"}, {"Name": "T1", "Active": false},
            {"Name": "T2", "Active": false}, {"Name": "T3", "Active": false}, {"Name": "T4", "Active": false},
            {"Name": "T5", "Active": false}]}]})"),
                                           "test")
                            ->Instantiate(&Game::HUD->Canvas->Object());
    ConceptNoviceGuide& lesson = root.At("Lesson").Require<ConceptNoviceGuide>();
    const auto tips = lesson.RegionalTips;
    lesson.UseGuide();
    StepSeconds(0.5);
    // Comes half a second after the start, while the first text is still being typed.
    lesson.ClickBtn->OnClick();
    EXPECT_TRUE(tips[0]->IsActiveSelf()) << "a tap while the text is typed is ignored";
    // Each round waits out the typing and then taps once, which turns on the tip of that step and
    // turns off the one before: in round 3 T3 appears and T2 goes. Five rounds lead from T0 to T5.
    for (int step = 1; step < 6; ++step) {
        StepSeconds(1.1);
        lesson.ClickBtn->OnClick();
        EXPECT_TRUE(tips[step]->IsActiveSelf()) << step;
        EXPECT_FALSE(tips[step - 1]->IsActiveSelf()) << step;
        if (step == 4)
            EXPECT_EQ(lesson.BtnShow->GetSprite(), lesson.BtnSprites[2]);
    }
    EXPECT_EQ(lesson.BtnShow->GetSprite(), lesson.BtnSprites[1]);
    // Follows the last step's tap without a wait, so unlike the steps before it the final one can
    // be closed immediately.
    lesson.ClickBtn->OnClick();
    EXPECT_FALSE(lesson.Object().IsActiveSelf());
    EXPECT_EQ(lesson.AbsorbBtn->GetSprite(), lesson.BtnSprites[2]);
}

TEST_F(Guides, TheDrawingGuideHandsOutFragmentsButOneResearchRecord)
{
    DrawIdeaNoviceGuide::GetEnoughFragment();
    // The second call adds another five fragments to the first five, which makes ten, but must
    // find the research record already there and not add one more.
    DrawIdeaNoviceGuide::GetEnoughFragment();
    EXPECT_EQ(Player().DrawIdeaFragments.At(DrawIdeaPerson::Girl), 10);
    EXPECT_EQ(Player().SoulResearchs.size(), 1u);
}

// Counts the drag that reaches it.
struct DragCounter : Component, DragTarget {
    int Begun = 0;
    int Moved = 0;
    int Ended = 0;
    void OnBeginDrag(PointerEvent&) override { ++Begun; }
    void OnDrag(PointerEvent&) override { ++Moved; }
    void OnEndDrag(PointerEvent&) override { ++Ended; }
};

TEST_F(Guides, AHolePassesTapsAndWholeDragsToTheControlBelowUnlessAPictureBlocksIt)
{
    // The order of the children matters: Hole lies over Blocker, and Blocker over Under. Blocker
    // starts inactive, so at first nothing stands between the hole and the button.
    SceneObject& root = Template::FromData(Json::Parse(R"({"Rect": "fill", "Children": [
        {"Name": "Under", "Rect": "300 300", "Image": {}, "Button": {}}, {"Name": "Blocker", "Rect": "300 300",
         "Image": {}, "Active": false}, {"Name": "Hole", "Rect": "200 200", "Image": {}, "UITouchPass": {}}]})"),
                                           "test")
                            ->Instantiate(&Game::HUD->Canvas->Object());
    int taps = 0;
    root.At("Under").Require<Button>().OnClick.Set(Forever, [&taps] { ++taps; });
    const DragCounter& drag = root.At("Under").Add<DragCounter>();
    UITouchPass& pass = root.At("Hole").Require<UITouchPass>();
    StepFrames(1);
    const auto corners = Rect::Of(root.At("Hole")).WorldCorners();
    PointerEvent finger;
    finger.Position = Camera::Main().WorldToScreen((corners[0] + corners[2]) / 2.0f);

    pass.OnPointerClick(finger);
    EXPECT_EQ(taps, 1);
    pass.OnBeginDrag(finger);
    // Half the hole's width is 100, so this takes the finger well outside it. The drag must stay
    // with the control on which it began.
    finger.Position += Vec2{400, 0};
    pass.OnDrag(finger);
    pass.OnEndDrag(finger);
    EXPECT_EQ(drag.Begun + drag.Moved + drag.Ended, 3) << "the drag stays below after the finger has left the hole";
    // The target is forgotten when the drag ends, so the next one has to look for its own.
    EXPECT_FALSE(pass.GetDragItem());

    root.At("Blocker").SetActive(true);
    // Puts the finger back over the hole's centre, so that only the picture can be the reason why
    // the click reaches nobody.
    finger.Position -= Vec2{400, 0};
    EXPECT_EQ(pass.PassEvent(PointerAction::Click, finger), nullptr);
    EXPECT_EQ(taps, 1);
}

TEST_F(Guides, TheTeamGuideSkipsAFilledSlotAndOtherwiseWaitsForTheDropAndTheInfoTap)
{
    // Each call makes a whole set with its own slot and exit button, so filling the slot for one
    // guide leaves the other's empty.
    const auto make = [] {
        return &Template::FromData(Json::Parse(R"({"Rect": "fill", "Children": [
            {"Name": "Slot", "Include": "Item/UnitSlot"}, {"Name": "Exit", "Rect": "120 120", "Image": {}, "Button": {}},
            {"Name": "TeamNoviceGuide", "Rect": "fill", "Active": false, "TeamNoviceGuide": {"Mask": "Mask",
                "TipObj1": "TipObj1", "Tip1Text": "Tip1Text", "TipObj2": "../Slot", "ClickOpenUpgrade": "Info",
                "Tip2Text": "Tip2Text", "HandAnim": "Hand", "Arrow": "Arrow", "TeamMask": "TeamMask",
                "ExitButton": "../Exit"},
             "Children": [{"Name": "Mask", "Rect": "fill", "Image": {"Sprite": "Ui/white", "Material": "Spotlight"},
                           "Guide": {}},
                 {"Name": "TipObj1", "Include": "Guide/Spot"}, {"Name": "Tip1Text", "Include": "Guide/Note"},
                 {"Name": "Info", "Include": "Guide/Spot"}, {"Name": "Tip2Text", "Include": "Guide/Note"},
                 {"Name": "Hand", "Active": false}, {"Name": "Arrow", "Active": false},
                 {"Name": "TeamMask", "Active": false}]}]})"),
                                   "test")
                    ->Instantiate(&Game::HUD->Canvas->Object())
                    .At("TeamNoviceGuide")
                    .Require<TeamNoviceGuide>();
    };
    // TipObj2 points at the slot outside the guide, the one that the card has to be dropped on.
    const auto slot = [](TeamNoviceGuide& guide) -> UnitSlot& { return guide.TipObj2->Object().Require<UnitSlot>(); };
    // Counts the returns to the story over both guides: 1 after the skipped one, and 2 only when
    // the second has run to its end.
    int handedBack = 0;
    PointerEvent finger;

    // Stands for the lock that the story holds. A skipped guide must leave it alone, while one
    // that needs the player lifts it and puts it back at the end.
    Hud().SetUIInteractable(false);
    TeamNoviceGuide& filled = *make();
    slot(filled).SetUnitId(10001);
    filled.Action = {Forever, [&handedBack] { ++handedBack; }};
    filled.StartGuide();
    EXPECT_EQ(handedBack, 1);
    EXPECT_FALSE(filled.Object().IsActiveSelf());
    EXPECT_FALSE(Hud().Object().Require<WidgetGroup>().Interactable) << "the story goes on as locked as it was";

    TeamNoviceGuide& guide = *make();
    guide.Action = {Forever, [&handedBack] { ++handedBack; }};
    guide.StartGuide();
    StepFrames(2);
    EXPECT_TRUE(Hud().Object().Require<WidgetGroup>().Interactable);
    EXPECT_TRUE(guide.Tip1Text->IsActiveSelf());
    guide.TipObj1->Object().Require<UIGetTouch>().OnPointerDown(finger);
    EXPECT_FALSE(guide.Tip1Text->IsActiveSelf()) << "a press hides the text before the card is dropped";
    EXPECT_TRUE(guide.HandAnim->IsActiveSelf());
    // The player cannot leave by the exit button while the card is still to be dropped.
    EXPECT_FALSE(guide.ExitButton->IsInteractable());
    StepSeconds(1);
    EXPECT_EQ(handedBack, 1);

    // Setting the id stands for the drop. The guide notices the filled slot by itself within a
    // frame and moves on to the info step.
    slot(guide).SetUnitId(10001);
    StepFrames(1);
    EXPECT_FALSE(guide.TipObj1->Object().IsActiveSelf());
    EXPECT_FALSE(guide.HandAnim->IsActiveSelf());
    EXPECT_TRUE(guide.ExitButton->IsInteractable());
    EXPECT_TRUE(guide.ClickOpenUpgrade->Object().IsActiveSelf());
    StepSeconds(1.2);
    guide.ClickOpenUpgrade->Object().Require<UIGetTouch>().OnPointerClick(finger);
    EXPECT_EQ(handedBack, 1) << "the control below hears the tap before the guide locks the HUD";
    StepFrames(2);
    EXPECT_EQ(handedBack, 2);
    EXPECT_FALSE(guide.Object().IsActiveSelf());
    EXPECT_FALSE(Hud().Object().Require<WidgetGroup>().Interactable);
}

TEST_F(Guides, ThePrisonLendsSkillsOneAndThreeInPlaceOfAnyOwned)
{
    // Skill 2 is owned and equipped beforehand to show that the lent skills replace it: afterwards
    // the ids are 1 and 3, not 1, 2 and 3.
    Player().UnlockSkill(2);
    Player().EquipCharacterSkill.SkillA = 2;
    Play(R"(["FirstUseSkill", "DestroySelf"])");
    StepFrames(3);
    std::vector<int> owned;
    for (const auto& [id, skill] : Player().CharacterSkills)
        owned.push_back(id);
    EXPECT_THAT(owned, testing::ElementsAre(1, 3));
    EXPECT_EQ(Player().CharacterSkills.At(3).Level, 1);
    EXPECT_EQ(Player().EquipCharacterSkill.SkillA, 1);
    EXPECT_EQ(Player().EquipCharacterSkill.SkillB, 3);
}

TEST_F(Guides, StepsAreReportedOnlyWithANumberAndADescription)
{
    SceneObject& marker = SceneObject::Create("Marker");
    // Kept inactive until the fields are set, so that the component starts with its number and
    // description in place.
    marker.SetActive(false);
    GameGuideRegister& guide = marker.Add<GameGuideRegister>();
    guide.GuideId = 7;
    guide.GuideDesc = "第七步";
    marker.SetActive(true);
    StepFrames(1);
    // Only the last pair has both a number above zero and a description, so three of the four
    // spotlights must go unreported.
    for (const auto& [id, description] : {std::pair{0, "零"}, {-1, "负一"}, {5, ""}, {6, "第六步"}}) {
        SpotlightMenu(
            fmt::format(R"("IsNeedSendGuideEvent": true, "GuideId": {}, "GuideDesc": "{}")", id, description));
        StepFrames(2);
        Tap("CommonMask/Hole");
        // Lets this chart finish before the next spotlight is put up on the same mask.
        StepSeconds(0.4);
    }
    std::vector<std::string> reported;
    for (const Json& event : LocalAnalytics::Events()) {
        if (event["event"].AsString() == "tandrel_game_guide")
            reported.push_back(event["parameters"].ToText());
    }
    // The two ways of reporting differ in the number: the marker's 7 arrives as 700, while the
    // spotlight's 6 stays as it is.
    EXPECT_THAT(reported, testing::ElementsAre(R"({"guideid":700,"guidedesc":"第七步"})",
                                               R"({"guideid":6,"guidedesc":"第六步"})"));
}

} // namespace
} // namespace Gloamrun
