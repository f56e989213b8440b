// The flowchart command that spotlights one control, explains it and waits until the player has used it.

#include "engine/flowchart/Flowchart.h"
#include "engine/motion/WidgetTweens.h"
#include "engine/scene/Binding.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Rect.h"
#include "game/Game.h"
#include "game/SpawnQuad.h"
#include "online/AnalyticsEvents.h"
#include "online/Device.h"
#include "story/guides/Spotlight.h"
#include "ui/hud/HUDComponent.h"
#include "ui/hud/Main.h"

namespace Gloamrun {
namespace {

// After a tap in the hole, the control below has this long to answer before the story goes on.
constexpr float HandOverSeconds = 0.3f;

class ChangeMaskPositionCommand : public FlowCommand {
public:
    bool IsPlayAnim = false;
    bool IsNeedHandAnim = false;
    bool IsExpand = false; // Lower the hole by the notch.
    float TextAnimTime = 1;
    bool ClickMaskCanNext = false; // Any tap goes on; otherwise only one in the hole, which the control also gets.
    Vec2 Position{};
    Vec2 AnchorPoint{0.5f, 0.5f};
    Vec2 WidthAndHeight{};
    AssetRef<Template> Prefab;
    bool IsContentLeft = false;
    bool IsNeedSendGuideEvent = false;
    int GuideId = -1;
    std::string GuideDesc;
    std::string ContentGuid; // The key of the explanation; without one the hole waits at once.
    FIELDS(IsPlayAnim, IsNeedHandAnim, IsExpand, TextAnimTime, ClickMaskCanNext, Position, AnchorPoint, WidthAndHeight,
           Prefab, IsContentLeft, IsNeedSendGuideEvent, GuideId, GuideDesc, ContentGuid)

    // A spotlight that any tap passes holds the player to read its note; one with a hole lets the player act.
    Outline Describe() const override
    {
        Outline outline{.WaitsForPlayer = ClickMaskCanNext};
        if (!ContentGuid.empty())
            outline.TextKeys.push_back(ContentGuid);
        return outline;
    }

private:
    void OnEnter() override
    {
        HUDComponent& hud = *Game::HUD;
        SceneObject& hole = Assets::Require<Template>(Prefab.Address)->Instantiate(hud.CommonMask.Get());
        m_Hole = hole;
        Rect& rect = Rect::Of(hole);
        rect.SetAnchors(AnchorPoint, AnchorPoint);
        rect.SetPivot(AnchorPoint);
        rect.SetSizeDelta(WidthAndHeight);
        Vec2 position = Position;
        if (IsExpand)
            position.y -=
                AnchorPoint == Vec2{0.5f, 0.5f} ? Device::Generation::TopOffset() / 2 : Device::Generation::TopOffset();
        rect.SetAnchoredPosition(position);

        hud.CommonMask->SetActive(true);
        Rect::RebuildAllLayouts();
        hud.SetMaskVacancy(rect, IsPlayAnim);

        if (IsNeedSendGuideEvent && GuideId > 0 && !GuideDesc.empty()) {
            using enum gguidePara;
            Analytics::EventGameGuide({{guideid, GuideId}, {guidedesc, GuideDesc}});
        }

        if (ContentGuid.empty()) {
            Arm();
            return;
        }
        SceneObject& dialog = hole.At("Dialog");
        const Handle<Label> text = dialog.At("Content").Require<Label>();
        if (IsContentLeft) {
            Rect& box = Rect::Of(dialog);
            const Vec2 at = box.AnchoredPosition();
            box.SetAnchors({0, 1}, {0, 1});
            box.SetPivot({0, 1});
            box.SetAnchoredPosition({-at.x, at.y});
        }
        if (SceneObject* hand = hole.Find("HandAnim2"); hand && IsNeedHandAnim)
            hand->SetActive(true);
        text->SetText("");
        SetHoleTakesTaps(false);
        Tweens::Type(text, Chart().Line(ContentGuid), TextAnimTime).OnEnd(this, [this] { Arm(); });
    }

    void SetHoleTakesTaps(bool takesTaps) const
    {
        if (m_Hole)
            m_Hole->Require<Image>().SetRaycastTarget(takesTaps);
    }

    void Arm()
    {
        if (!m_Hole)
            return;
        SetHoleTakesTaps(true);
        HUDComponent& hud = *Game::HUD;
        if (ClickMaskCanNext) {
            hud.CommonMask->Require<UIGetTouch>().OnClickAction = {this, [this] {
                                                                       Game::HUD->ResetMaskMaterial();
                                                                       Continue();
                                                                   }};
            SetHoleTakesTaps(false);
            return;
        }
        m_Hole->GetOrAdd<UITouchPass>().Mask = hud.CommonMask;
        Game::MainHUD()->SetUIInteractable(true);
        SpawnQuad::Instance().CanControl = true;
        m_Hole->GetOrAdd<UIGetTouch>().OnClickAction = {this,
                                                        [this] { StartRoutine(this, OnClickEvent(HandOverSeconds)); }};
    }

    Routine OnClickEvent(float seconds)
    {
        Game::HUD->ResetMaskMaterial();
        co_await Seconds(seconds);
        Game::MainHUD()->SetUIInteractable(false);
        SpawnQuad::Instance().CanControl = false;
        Continue();
    }

    Handle<SceneObject> m_Hole;
};

} // namespace

REGISTER_TYPES(ChangeMaskPositionCommand);

} // namespace Gloamrun
