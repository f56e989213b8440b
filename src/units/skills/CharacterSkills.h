#pragma once

#include "battle/core/QuadrantData.h"
#include "config/skills/CharacterSkillPara.h"
#include "units/skills/SkillLogic.h"

#include <vector>

// The skill objects of the eight character skills. Each acts on a tap and ends its cast when its effect is over.
namespace Gloamrun {

// Gives energy at once. It is cast without a tap on the map.
class AddEnergySkill final : public SkillLogic<AddEnergyPara> {
public:
    FIELDS()

    void OnPointerClick(PointerEvent& event) override;
};

// The zombies around the tap run and bite faster for a while.
class FanaticSkill final : public SkillLogic<FanaticPara> {
public:
    Handle<SceneObject> Range;
    FIELDS(Range)

    void OnPointerClick(PointerEvent& event) override;
};

// A bolt where the player taps, and charged ground that stays.
class ThunderAreaSkill final : public SkillLogic<ThunderAreaPara> {
public:
    Handle<SceneObject> ThunderSparking;
    Handle<SceneObject> ThunderArea;
    FIELDS(ThunderSparking, ThunderArea)

    void OnPointerClick(PointerEvent& event) override;

private:
    void ShowArea();
    void Finish();
};

// Shields the zombies around the tap and stings the humans among them.
class TemporaryArmorSkill final : public SkillLogic<TemporaryArmorPara> {
public:
    FIELDS()

    void OnPointerClick(PointerEvent& event) override;
};

// The first tap picks zombies, the second names where they are to turn up.
class DeliverySkill final : public SkillLogic<DeliveryPara> {
public:
    FIELDS()

    bool IsFinishReady = false;
    bool IsCanDelivery = false;
    float CurrentTime = 0;
    std::vector<Entity> EliteEntities;
    Vec3 StartPoint{};

    void OnPointerClick(PointerEvent& event) override;
    // Shows why not, but says nothing of a point that is too far.
    bool CheckEndPosCanMove(Vec3 endPoint) const;

protected:
    void OnUpdate() override;
    void OnReleased() override;

private:
    void LetGo();
};

// A ghost that flies to a human picked at random and poisons it.
class EntangleResentSoul final : public SkillLogic<EntangleResentSoulPara> {
public:
    FIELDS()

    void OnPointerClick(PointerEvent& event) override;
};

// The first tap gathers zombies, the second plants a flag that they walk to.
class MoveToTargetPoint final : public SkillLogic<MoveToTargetPara> {
public:
    Handle<SceneObject> Flag;
    FIELDS(Flag)

    bool HasClickFirst = false;
    std::vector<QuadrantData> Selection;

    void OnPointerClick(PointerEvent& event) override;

private:
    void Gather(Vec3 point);
    void Order(Vec3 point);
};

// The zombies around the tap share out their health evenly.
class ShareOfBlood final : public SkillLogic<ShareOfBloodPara> {
public:
    Handle<SceneObject> Range;
    FIELDS(Range)

    void OnPointerClick(PointerEvent& event) override;
};

} // namespace Gloamrun
