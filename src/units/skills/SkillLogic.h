#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"
#include "game/Gloamrun.h"

#include <memory>
#include <optional>

namespace Gloamrun {

struct CharacterSkillPara;
class CharacterSkillButton;

// The object that a skill brings into the scene while it is cast. It catches the next tap on the map and acts there,
// while drags pan and scrolls zoom the map as usual. The button sets both fields as soon as the object exists.
class SkillLogicBase : public Component, public ClickTarget, public DragTarget, public ScrollTarget {
public:
    std::shared_ptr<const CharacterSkillPara> SkillPara;
    Handle<Gloamrun::CharacterSkillButton> CharacterSkillButton;

    void OnPointerClick(PointerEvent& /*event*/) override {}
    void OnDrag(PointerEvent& event) override;
    void OnScroll(PointerEvent& event) override;

    // Whether the skill can act on these numbers.
    virtual bool Accepts(const CharacterSkillPara& para) const = 0;

    // The effect has happened, and taps are ignored from then on.
    bool HasActed() const { return m_HasActed; }
    // Starts the button's cool-down and counts the cast, once.
    void OnSkillUse();
    // Ends the cast, which lets the button release the object.
    void Dispose();
    // The button calls this as it lets go of the object, whichever way the cast ends. Steps that were still to come
    // are dropped.
    void Release();

protected:
    // The point of the map under a tap, or none for a drag or once the skill has acted.
    std::optional<Vec3> TappedPoint(const PointerEvent& event) const;
    // From here on taps fall through to the map again.
    void MarkActed();
    // What a skill holds on to is let go here.
    virtual void OnReleased() {}

private:
    bool m_HasActed = false;
    bool m_IsUsed = false;
    bool m_IsReleased = false;
};

template <class T>
class SkillLogic : public SkillLogicBase {
public:
    // Null when the level entry holds the numbers of another skill.
    const T* Para() const { return dynamic_cast<const T*>(SkillPara.get()); }
    bool Accepts(const CharacterSkillPara& para) const override { return dynamic_cast<const T*>(&para) != nullptr; }
};

} // namespace Gloamrun
