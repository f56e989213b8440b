/*
 * Forwards drags and scrolls to the spawn quad and tracks a cast through flags that, in this code,
 * are only ever set: acted, used and released. A cast ends through the button while that still
 * exists, and otherwise by releasing and destroying the object right here.
 */
#include "units/skills/SkillLogic.h"

#include "engine/gfx/Camera.h"
#include "engine/input/Collider.h"
#include "engine/scene/SceneObject.h"
#include "game/SpawnQuad.h"
#include "player/UserData.h"
#include "ui/core/Screens.h"
#include "ui/hud/CharacterSkillButton.h"

namespace Gloamrun {

void SkillLogicBase::OnDrag(PointerEvent& event)
{
    SpawnQuad::Instance().OnDrag(event);
}

void SkillLogicBase::OnScroll(PointerEvent& event)
{
    SpawnQuad::Instance().OnScroll(event);
}

std::optional<Vec3> SkillLogicBase::TappedPoint(const PointerEvent& event) const
{
    if (event.IsDragging || m_HasActed || m_IsReleased)
        return std::nullopt;
    return Vec3{Camera::Main().ScreenToWorld(event.Position), 0};
}

void SkillLogicBase::MarkActed()
{
    m_HasActed = true;
    for (Collider* catcher : Object().GetAllInChildren<Collider>())
        catcher->Touchable = false;
}

void SkillLogicBase::OnSkillUse()
{
    // The exchange sets the flag and tests its old value in one go, so a second call leaves before
    // the deed is counted again.
    if (std::exchange(m_IsUsed, true))
        return;
    if (Gloamrun::CharacterSkillButton* button = CharacterSkillButton.Get())
        button->OnSkillUse();
    UserData::Instance().CountDeed("UseSkill", 1);
    PlayUISound(AudioEnum::UISound_PaperBtn);
}

void SkillLogicBase::Dispose()
{
    if (Gloamrun::CharacterSkillButton* button = CharacterSkillButton.Get()) {
        button->ReleaseSkillObject();
        button->Refresh();
    } else {
        Release();
        Object().Destroy();
    }
}

void SkillLogicBase::Release()
{
    // The flag is set before OnReleased runs, so a skill that ends up here again from its own
    // clean-up returns at once.
    if (std::exchange(m_IsReleased, true))
        return;
    m_HasActed = true;
    RenewLifetime();
    OnReleased();
}

} // namespace Gloamrun
