#pragma once

#include "engine/gfx/Sprite.h"
#include "engine/scene/Binding.h"
#include "engine/widgets/Slider.h"
#include "ui/core/WidgetTypes.h"

namespace Gloamrun {

class Guide;

// The guided first visit of a window: a hidden full-screen child of the window that spotlights one control after
// another, explains it and waits until the player has used it. Whoever starts it sets `Action`, its continuation.
class NoviceGuide : public Component {
public:
    Handle<Gloamrun::Guide> Mask;
    Handle<Rect> TipObj1;
    Handle<SceneObject> Tip1Text;
    FIELDS(Mask, TipObj1, Tip1Text)

    Callback<> Action;

    void StartGuide();

protected:
    struct Step {
        Rect* Hole;
        SceneObject* Text;
        std::string Key;
        int GuideId;
        std::string GuideDesc;
        bool ShowsHand = true;
        bool IsPlayAnim = true;
    };

    // Shows itself and its first step.
    virtual void Begin() = 0;
    // Arms the hole's tap once the text is typed.
    void ShowStep(const Step& step, Callback<> onEnd);
    void HideStep();
    void EndGuide();

    bool m_IsStartNext = false;

private:
    Handle<Rect> m_Hole;
    Handle<SceneObject> m_Text;
};

class TeamNoviceGuide : public NoviceGuide {
public:
    Handle<Rect> TipObj2; // Over the second team slot.
    Handle<Rect> ClickOpenUpgrade;
    Handle<SceneObject> Tip2Text;
    Handle<SceneObject> HandAnim;
    Handle<SceneObject> Arrow;
    Handle<SceneObject> TeamMask;
    Handle<Engine::Button> ExitButton;
    FIELDS_AFTER(NoviceGuide, TipObj2, ClickOpenUpgrade, Tip2Text, HandAnim, Arrow, TeamMask, ExitButton)

protected:
    void Begin() override;
    void OnUpdate() override;

private:
    bool IsSlotFilled() const;
};

class ResearchCenterNoviceGuide : public NoviceGuide {
public:
    Handle<Rect> TipObj2;
    Handle<Rect> TipObj3;
    Handle<SceneObject> Tip2Text;
    Handle<SceneObject> Tip3Text;
    Handle<SceneObject> ToggleGirl; // Appears when the research slot of step 2 has been unlocked.
    FIELDS_AFTER(NoviceGuide, TipObj2, TipObj3, Tip2Text, Tip3Text, ToggleGirl)

protected:
    void Begin() override;
    void OnUpdate() override;
};

class BloodBuildNoviceGuide : public NoviceGuide {
public:
    Handle<Rect> MaskUse;
    Handle<Rect> BuildInfo;
    FIELDS_AFTER(NoviceGuide, MaskUse, BuildInfo)

protected:
    void Begin() override;
};

class DrawIdeaNoviceGuide : public NoviceGuide {
public:
    // The soul fragments that the drawing lesson spends.
    static void GetEnoughFragment();

protected:
    void Begin() override;
};

// The click-through lesson of the drawing game: a highlight and a typed text per step, with the bar and the button
// acting out what is told.
class ConceptNoviceGuide : public Component {
public:
    std::vector<Handle<SceneObject>> RegionalTips;
    Handle<Label> TipText;
    Handle<Image> BtnShow;
    Handle<Image> AbsorbBtn;
    Handle<Engine::Button> ClickBtn;
    std::vector<Asset<Sprite>> BtnSprites; // At least three.
    Handle<Engine::Slider> Slider;
    FIELDS(RegionalTips, TipText, BtnShow, AbsorbBtn, ClickBtn, BtnSprites, Slider)

    void UseGuide();
    void OnBtnClickEvent(int index);

private:
    void Next();

    int m_FlowChatIndex = 0;
    bool m_IsCanContinue = true;
    Handle<SceneObject> m_OldConductFlowChat;
    std::vector<std::string> m_TipContents;
};

// Reports the first showing of its object as a step of the tutorial.
class GameGuideRegister : public Component {
public:
    int GuideId = 0;
    std::string GuideDesc;
    FIELDS(GuideId, GuideDesc)

protected:
    void OnStarted() override;
};

} // namespace Gloamrun
