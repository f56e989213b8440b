/*
 * Runs the tutorial guides of several windows, which spotlight a control, type out a text and wait
 * for the player. StartGuide shows the guide and calls Begin, which passes the first step to
 * ShowStep. From there either a tap runs the step's onEnd, or OnUpdate notices a change in the
 * window and moves on. EndGuide clears the spotlight, runs Action and locks the HUD that
 * StartGuide had opened. ConceptNoviceGuide stands apart, with a page index and a button of its
 * own instead of spotlight steps.
 */
#include "story/guides/NoviceGuides.h"

#include "config/ConfigComponent.h"
#include "config/base/SoulFragmentDatabase.h"
#include "engine/motion/WidgetTweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Rect.h"
#include "engine/widgets/Slider.h"
#include "game/Game.h"
#include "meta/team/UnitSlot.h"
#include "online/AnalyticsEvents.h"
#include "online/Device.h"
#include "player/UserData.h"
#include "story/guides/Spotlight.h"
#include "ui/core/Screens.h"
#include "ui/hud/Main.h"

namespace Gloamrun {

REGISTER_TYPES(TeamNoviceGuide, ResearchCenterNoviceGuide, BloodBuildNoviceGuide, DrawIdeaNoviceGuide,
               ConceptNoviceGuide, GameGuideRegister);

namespace {

constexpr float TypeSeconds = 1;
constexpr float DemonstrationSeconds = 1;
constexpr int DrawingLessonFragments = 5;

void SendGuideEvent(int id, const std::string& description)
{
    using enum gguidePara;
    Analytics::EventGameGuide({{guideid, id}, {guidedesc, description}});
}

// Accepts an empty handle, such as the previous highlight before the first page of
// ConceptNoviceGuide.
void SetActive(const Handle<SceneObject>& object, bool isActive)
{
    if (object)
        object->SetActive(isActive);
}

Label& ContentOf(SceneObject& textBox)
{
    return textBox.At("Content").Require<Label>();
}

} // namespace

// Action has to be set before this call, because a Begin with nothing to teach runs it at once.
void NoviceGuide::StartGuide()
{
    Rect& rect = Rect::Of(Object());
    rect.SetOffsetMax({0, rect.OffsetMax().y + Device::Generation::TopOffset()});
    // Comes before Begin, which may switch the object off again; the check below reads that as
    // "already over".
    Object().SetActive(true);
    Begin();
    // A guide with nothing to teach has already handed back, and the story goes on locked.
    if (Object().IsActiveSelf())
        Game::MainHUD()->SetUIInteractable(true);
}

// Remembers the hole and the text for HideStep, which reaches only the latest step. A caller that
// moves on must hide the old step first.
void NoviceGuide::ShowStep(const Step& step, Callback<> onEnd)
{
    m_Hole = step.Hole;
    m_Text = step.Text;
    Mask->Object().SetActive(true);
    // IsPlayAnim and Target are set before UseMask, which picks the starting radius by the one and
    // does nothing without the other. The layouts are rebuilt in between so that the hole is
    // measured at its final place.
    Mask->IsPlayAnim = step.IsPlayAnim;
    Mask->Target = *step.Hole;
    Rect::RebuildAllLayouts();
    Mask->UseMask();

    SceneObject& hole = step.Hole->Object();
    hole.SetActive(true);
    step.Text->SetActive(true);
    if (SceneObject* hand = hole.Find("HandAnim2"))
        hand->SetActive(step.ShowsHand);

    Label& text = ContentOf(*step.Text);
    text.SetText("");
    // The tap is armed only when the typing ends. The hole is held by a handle because its window
    // may be gone by then.
    Tweens::Type(text, Localize(step.Key), TypeSeconds).OnEnd(this, [this, hole = Handle(hole), onEnd] {
        if (!hole)
            return;
        hole->GetOrAdd<UITouchPass>().Mask = Mask->Object();
        // The control below hears the tap first: ending the guide in the same tap would lock the HUD before it.
        hole->GetOrAdd<UIGetTouch>().OnClickAction = {this, [this, onEnd] { CallAfterFrames(1, {this, onEnd}); }};
    });
    SendGuideEvent(step.GuideId, step.GuideDesc);
}

void NoviceGuide::HideStep()
{
    if (m_Text) {
        ContentOf(*m_Text).SetText("");
        m_Text->SetActive(false);
    }
    if (m_Hole) {
        if (SceneObject* hand = m_Hole->Object().Find("HandAnim2"))
            hand->SetActive(false);
        m_Hole->Object().SetActive(false);
    }
}

// Hides the last step while the spotlight still exists, then hands back to whoever started the
// guide.
void NoviceGuide::EndGuide()
{
    HideStep();
    Mask->ResetMaterial();
    Mask->Object().SetActive(false);
    // Action is emptied before it runs, so one start hands back at most once.
    std::exchange(Action, {})();
    Game::MainHUD()->SetUIInteractable(false);
    Object().SetActive(false);
}

// The object of TipObj2 must carry the UnitSlot that is being watched.
bool TeamNoviceGuide::IsSlotFilled() const
{
    return TipObj2->Object().Require<UnitSlot>().UnitId != Team::EmptySlot;
}

void TeamNoviceGuide::Begin()
{
    if (IsSlotFilled()) {
        // Keeps OnUpdate from opening step 2, since the filled slot would otherwise look like a
        // finished drag.
        m_IsStartNext = true;
        std::exchange(Action, {})();
        Object().SetActive(false);
        return;
    }
    // The step has no hand and an empty onEnd: a tap ends nothing here, and OnUpdate goes on once
    // the slot is filled.
    ShowStep({TipObj1.Get(), Tip1Text.Get(), "[TeamNoviceGuide.277af2b989d24901eb97dec3f2f6ad99]", 301,
              "拖拽丧尸放入队伍", false},
             {});
    // The card is pressed before it is dragged, so the press counts at once, and the drag that follows must reach the
    // card even while the text is still being typed.
    TipObj1->Object().GetOrAdd<UITouchPass>().Mask = Mask->Object();
    TipObj1->Object().GetOrAdd<UIGetTouch>().OnClickPressAction = {this, [this] {
                                                                       ContentOf(*Tip1Text).SetText("");
                                                                       Tip1Text->SetActive(false);
                                                                       Mask->Object().SetActive(false);
                                                                       SetActive(HandAnim, true);
                                                                       SetActive(Arrow, true);
                                                                       SetActive(TeamMask, true);
                                                                       // The exit button stays off during the drag until
                                                                       // OnUpdate finds the slot filled.
                                                                       ExitButton->SetInteractable(false);
                                                                   }};
}

// Polls for the result of the drag, then shows step 2 a single time; m_IsStartNext guards against
// the slot still being filled on later frames.
void TeamNoviceGuide::OnUpdate()
{
    if (m_IsStartNext || !IsSlotFilled())
        return;
    m_IsStartNext = true;
    // Hidden by hand, because ShowStep replaces the remembered hole and HideStep could no longer
    // reach this one.
    TipObj1->Object().SetActive(false);
    SetActive(HandAnim, false);
    SetActive(TeamMask, false);
    SetActive(Arrow, false);
    ExitButton->SetInteractable(true);
    ShowStep({ClickOpenUpgrade.Get(), Tip2Text.Get(), "[TeamNoviceGuide.d21ddbaa5294a5b459bfcc3c9a2d461a]", 302,
              "开启丧尸基本信息界面"},
             {this, [this] { EndGuide(); }});
}

// Chains two steps by their taps and then pauses without ending the guide: the darkening goes,
// Action stays pending, and OnUpdate brings the third step.
void ResearchCenterNoviceGuide::Begin()
{
    ShowStep({TipObj1.Get(), Tip1Text.Get(), "[ResearchCenterNoviceGuide.e44c6be5f2b7d2bf2c4e566c07de1fc5]", 802,
              "进入研究中心"},
             {this, [this] {
                  HideStep();
                  // The last argument turns the closing animation off, so the hole appears on the
                  // second control at its final size.
                  ShowStep({TipObj2.Get(), Tip2Text.Get(),
                            "[ResearchCenterNoviceGuide.988c5f8653d978fbdecf2ea6826d27ae]", 803, "解锁研究槽位", true,
                            false},
                           {this, [this] {
                                HideStep();
                                Mask->Object().SetActive(false);
                            }});
              }});
}

// Waits for ToggleGirl to become active, then shows the third step once; only its tap ends the
// guide.
void ResearchCenterNoviceGuide::OnUpdate()
{
    if (m_IsStartNext || !ToggleGirl || !ToggleGirl->IsActive())
        return;
    m_IsStartNext = true;
    HideStep();
    ShowStep({TipObj3.Get(), Tip3Text.Get(), "[ResearchCenterNoviceGuide.9bc1565760598eb51888e9d57caecb5c]", 804,
              "查看新解锁的研究槽位"},
             {this, [this] { EndGuide(); }});
}

// The top edge is lowered by the panel's height plus its distance from the anchor, whatever the
// sign: a height of 300 at y = -20 gives an offset of -320.
void BloodBuildNoviceGuide::Begin()
{
    // The darkening stops below the building's panel, which stays readable.
    MaskUse->SetOffsetMax({-10, -(BuildInfo->Size().y + std::abs(BuildInfo->AnchoredPosition().y))});
    ShowStep(
        {TipObj1.Get(), Tip1Text.Get(), "[BloodBuildNoviceGuide.8aad17ef0b4ab10d85c64da247023712]", 501, "属性升级"},
        {this, [this] { EndGuide(); }});
}

void DrawIdeaNoviceGuide::GetEnoughFragment()
{
    UserData::Instance().AddSoulFragments(DrawIdeaPerson::Girl, DrawingLessonFragments);
}

void DrawIdeaNoviceGuide::Begin()
{
    // Granted before the step is shown, so the fragments are there when the player reaches the
    // drawing.
    GetEnoughFragment();
    ShowStep({TipObj1.Get(), Tip1Text.Get(), "[DrawIdeaNoviceGuide.9103d4bcf70e8c8aee822e9604a3235d]", 801,
              "开启可汲取碎片显示界面"},
             {this, [this] { EndGuide(); }});
}

// Prepares the texts and pictures before showing the first page, since OnBtnClickEvent reads
// m_TipContents.
void ConceptNoviceGuide::UseGuide()
{
    Object().SetActive(true);
    ClickBtn->OnClick.Set(this, &ConceptNoviceGuide::Next);
    TipText->SetText("");
    BtnShow->SetSprite(BtnSprites.at(0));
    AbsorbBtn->SetSprite(BtnSprites.at(0));
    m_TipContents.clear();
    for (const std::string& key : Game::Config->Get<SoulFragmentDatabase>()->TipContents)
        m_TipContents.push_back(Localize(key));
    OnBtnClickEvent(m_FlowChatIndex);
    SendGuideEvent(900, "概念汲取游戏玩法引导");
}

// Shows one page and blocks Next until its text is typed. The index must lie within RegionalTips,
// as at() throws otherwise; a page without a text of its own gets an empty one.
void ConceptNoviceGuide::OnBtnClickEvent(int index)
{
    SetActive(m_OldConductFlowChat, false);
    m_OldConductFlowChat = RegionalTips.at(index);
    SetActive(m_OldConductFlowChat, true);

    // Moves the bar without raising its change event. It takes as long as the typing, so the
    // motion is about over when the next tap counts.
    const auto slide = [this](float from, float to) {
        Tweens::Value(this, from, to, DemonstrationSeconds, [slider = Slider](float value) {
            if (slider)
                slider->SetValueSilently(value);
        });
    };
    // Pages 1 to 3 join up: the bar runs from 0.8 to 0, from 0 to 1, then from 1 back to 0.8, each
    // starting where the last one stopped.
    switch (index) {
    case 1:
        slide(0.8f, 0);
        break;
    case 2:
        slide(0, 1);
        break;
    case 3:
        slide(1, 0.8f);
        break;
    case 4:
        BtnShow->SetSprite(BtnSprites.at(2));
        break;
    case 5:
        BtnShow->SetSprite(BtnSprites.at(1));
        break;
    default:
        break;
    }

    m_IsCanContinue = false;
    const std::string text = index < std::ssize(m_TipContents) ? m_TipContents[index] : std::string();
    Tweens::Type(TipText, text, TypeSeconds).OnEnd(this, [this] { m_IsCanContinue = true; });
    // Names the page that the next tap shows: 1 after page 0.
    ++m_FlowChatIndex;
}

// With six highlights, pages 0 to 5 are shown and the tap at index 6 closes the lesson. That
// closing tap does not wait for the typing.
void ConceptNoviceGuide::Next()
{
    if (m_FlowChatIndex >= std::ssize(RegionalTips)) {
        Object().SetActive(false);
        BtnShow->SetSprite(BtnSprites.at(2));
        AbsorbBtn->SetSprite(BtnSprites.at(2));
    } else if (m_IsCanContinue) {
        OnBtnClickEvent(m_FlowChatIndex);
    }
}

void GameGuideRegister::OnStarted()
{
    // Leaves room for the numbers of single steps: a GuideId of 3 reports 300, just below the 301
    // and 302 of TeamNoviceGuide.
    SendGuideEvent(GuideId * 100, GuideDesc);
}

} // namespace Gloamrun
