/*
 * Turns the player's taps into skill effects in the battle world. A handler drops the click when
 * its parameters are null or, where it needs a point, when `TappedPoint` gives none. The skills of
 * one tap call `MarkActed` before the effect, then `OnSkillUse`, and end with `Dispose`, either at
 * once or from a timer or tween. Delivery and the flag order need two taps, so they keep what the
 * first one found and call `MarkActed` only when the cast is decided. Lasting effects are handed
 * to systems and components, which carry them on without the skill object.
 */
#include "units/skills/CharacterSkills.h"

#include "battle/ai/Actions.h"
#include "battle/ai/Evaluators.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/LevelSystem.h"
#include "battle/core/MapSystem.h"
#include "battle/core/QuadrantSystem.h"
#include "battle/core/TimeSystem.h"
#include "config/Constant.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/SceneSprite.h"
#include "engine/motion/Tweens.h"
#include "engine/motion/WidgetTweens.h"
#include "engine/scene/SceneObject.h"
#include "framework/localization/Localize.h"
#include "game/DeploymentRefusals.h"
#include "game/Game.h"
#include "game/SpawnTipComponent.h"
#include "player/UserData.h"
#include "render/particles/SpriteSheetParticleSystem.h"
#include "ui/core/Screens.h"
#include "units/frame/Abilities.h"
#include "units/skills/CharacterSkillSystem.h"
#include "units/skills/DeliverySystem.h"
#include "units/skills/SageDeadSystem.h"
#include "units/skills/TemporaryArmorSystem.h"
#include "units/skills/ThunderAreaSystem.h"
#include "units/specials/WitchSystem.h"

namespace Gloamrun {

REGISTER_TYPES(AddEnergySkill, FanaticSkill, ThunderAreaSkill, TemporaryArmorSkill, DeliverySkill, EntangleResentSoul,
               MoveToTargetPoint, ShareOfBlood);

namespace {

using namespace Refusals;

using Particle = SpriteSheetParticleValue;

constexpr Vec3 MarkOffset{0, -0.1f, 0.05f};
constexpr float RangeGrowSeconds = 0.3f;
constexpr float RangeFadeSeconds = 1;

constexpr float StrikeRadius = 1;
constexpr float ThunderAreaRadiusAtScaleOne = 2.5f;
constexpr float AreaDelaySeconds = 1;
constexpr float AreaShownSeconds = 4;
// The charged ground outlasts its picture a little.
constexpr float AreaExtraSeconds = 0.2f;

constexpr float FlagDepth = -9;
constexpr float OrderSeconds = 60;
constexpr float OrderScore = 0.9f;

// Null means that the cell is on the map and walkable. The grid is asked for the cell's contents
// only once it is known to contain the cell.
const Refusal* FindGroundRefusal(Vec3 point)
{
    const Int2 cell = MapSystem::PathFindingGrid.GetXY(point);
    if (!MapSystem::PathFindingGrid.Contains(cell))
        return &OffTheMap;
    if (!MapSystem::PathFindingGrid.GetGridObject(cell).IsWalkable)
        return &Blocked;
    return nullptr;
}

void ShowTip(Vec3 point, const Refusal& refusal)
{
    if (Game::SpawnTip)
        Game::SpawnTip->Show(Camera::Main().WorldToScreen(point), Localize(refusal.TextKey), refusal.TipColor);
}

// The range picture matches the skill's radius once it has grown to full scale.
Tween GrowRange(SceneObject& range, float radius)
{
    // The size is a full width, so a radius of 3 makes a sprite 6 wide at scale 1, where the tween
    // ends.
    if (auto* sprite = range.Get<SceneSprite>())
        sprite->Size = Vec2(2 * radius);
    range.SetActive(true);
    return Tweens::Scale(range, 1, RangeGrowSeconds);
}

// A `lifeTime` of 0 leaves the custom life time off.
void MarkZombie(World& world, Entity zombie, Particle id, float lifeTime = 0)
{
    SpriteSheetParticleSystem::CreateParticle(
        world,
        {.Id = id, .Position = MarkOffset, .Parent = zombie, .UseCustomLifeTime = lifeTime > 0, .LifeTime = lifeTime});
}

} // namespace

// No point is needed, so `TappedPoint` is not asked and `HasActed` is checked here: a second click
// before the object is gone must not add the energy twice.
void AddEnergySkill::OnPointerClick(PointerEvent& /*event*/)
{
    const AddEnergyPara* para = Para();
    if (HasActed() || !para)
        return;
    MarkActed();
    UserData::Instance().AddCurrency(CurrencyType::Energy, para->IncreaseEnergy);
    OnSkillUse();
    Dispose();
}

void FanaticSkill::OnPointerClick(PointerEvent& event)
{
    const FanaticPara* para = Para();
    const std::optional<Vec3> point = TappedPoint(event);
    if (!point || !para)
        return;
    MarkActed();
    Object().SetPosition(*point);
    World& world = BattleWorld();
    for (const QuadrantData& entry : CharacterSkillSystem::GetEntityInRange(*point, para->Radius)) {
        // The hash also holds other teams and things that are no zombies, hence both checks.
        if (entry.TeamId != Constant::PlayerZombieTeamId || !world.Has<ZombieData>(entry.Entity))
            continue;
        // The mark, the sprint and the attack interval share one duration and belong to the
        // zombie, so they go on after the skill object is disposed of, when the range has grown.
        MarkZombie(world, entry.Entity, Particle::ZombiePowerUp, para->Duration);
        world.Add(entry.Entity, Sprint{entry.Entity, para->Duration, para->SprintFixValue});
        world.Add(entry.Entity, AdjustAttackInterval{entry.Entity, para->Duration, para->AdjustAttackIntervalFixValue});
    }
    OnSkillUse();
    GrowRange(*Range, para->Radius).OnEnd(this, &FanaticSkill::Dispose);
    PlayUISound(AudioEnum::UISound_SkillEffect);
}

void ThunderAreaSkill::OnPointerClick(PointerEvent& event)
{
    const ThunderAreaPara* para = Para();
    const std::optional<Vec3> point = TappedPoint(event);
    if (!point || !para)
        return;
    MarkActed();
    Object().SetPosition(*point);
    ThunderSparking->SetActive(true);
    // The whole effect, bolt and charged ground, is handed over here. The timers that follow only
    // switch the pictures and end the cast, so changing them does not change the damage.
    ThunderAreaSystem::ReleaseThunder(BattleWorld(), *point, StrikeRadius,
                                      {.AtkRadius = para->Radius,
                                       .ThunderDamage = para->ThunderDamage,
                                       .ThunderAreaContinueTime = para->AreaLifeTime + AreaExtraSeconds,
                                       .BurstProbability = para->AtkBurstProbability,
                                       .AreaDamage = para->AreaAtk,
                                       .AreaBurstDamage = para->AreaBurstAtk,
                                       .AreaAtkInterval = para->AreaAtkInterval,
                                       .BurstNumber = para->MaxBurstNumber});
    CallAfter(AreaDelaySeconds, {this, &ThunderAreaSkill::ShowArea});
}

// The bolt has struck by then, and leaves the charged ground.
void ThunderAreaSkill::ShowArea()
{
    ThunderSparking->SetActive(false);
    // The picture covers a radius of 2.5 at scale 1, so a skill radius of 5 needs a scale of 2.
    // `Para()` was found to be there when the tap was taken.
    ThunderArea->SetLocalScale(Vec2(static_cast<float>(Para()->Radius) / ThunderAreaRadiusAtScaleOne));
    ThunderArea->SetActive(true);
    CallAfter(AreaShownSeconds, {this, &ThunderAreaSkill::Finish});
}

// Runs 1 + 4 seconds after the tap, so this skill reports its use only when the pictures are over.
void ThunderAreaSkill::Finish()
{
    OnSkillUse();
    Dispose();
}

void TemporaryArmorSkill::OnPointerClick(PointerEvent& event)
{
    const TemporaryArmorPara* para = Para();
    const std::optional<Vec3> point = TappedPoint(event);
    if (!point || !para)
        return;
    MarkActed();
    Object().SetPosition(*point);
    TemporaryArmorSystem::GetDefenseShield(BattleWorld(), *point, *para);
    OnSkillUse();
    Dispose();
}

// The first tap locks zombies and returns, which leaves the cast open; if it picked none, the cast
// ends there and then. The second tap either sends the picked off or, when the destination is
// refused, lets them go. Both ways use the skill up, so there is no third try.
void DeliverySkill::OnPointerClick(PointerEvent& event)
{
    const DeliveryPara* para = Para();
    const std::optional<Vec3> point = TappedPoint(event);
    if (!point || !para)
        return;
    World& world = BattleWorld();
    if (!IsFinishReady) {
        StartPoint = *point;
        IsFinishReady = true;
        DeliverySystem::LockElite(world, *point, *para, EliteEntities);
        if (!EliteEntities.empty())
            return;
    } else if (CheckEndPosCanMove(*point)) {
        // Must be set before `Dispose`: `OnReleased` reads it, and would otherwise unlock the
        // zombies that have just been sent off.
        IsCanDelivery = true;
        DeliverySystem::DeliveryElite(world, EliteEntities, para->DeliveryTime, *point);
    } else {
        LetGo();
    }
    MarkActed();
    OnSkillUse();
    Dispose();
}

bool DeliverySkill::CheckEndPosCanMove(Vec3 endPoint) const
{
    // The limit itself is still allowed: with a `MaxRadius` of 5, a point 3 across and 4 up from
    // the start passes.
    if (glm::distance(StartPoint, endPoint) > Para()->MaxRadius)
        return false;
    const Refusal* refusal = FindGroundRefusal(endPoint);
    // Asked only when the ground is fine, so a tip about the ground goes before one about enemies.
    if (!refusal && !QuadrantSystem::IsBuildingCanDeployUnit(endPoint))
        refusal = &EnemiesInside;
    if (refusal)
        ShowTip(endPoint, *refusal);
    return !refusal;
}

// The clock starts with the first tap, as `IsFinishReady` is false until then. Once the waiting
// time is reached without a second tap, the zombies are let go and the skill counts as used.
// `HasActed` keeps a cast that is already over from ending twice.
void DeliverySkill::OnUpdate()
{
    if (!IsFinishReady || IsCanDelivery || HasActed())
        return;
    CurrentTime += TimeSystem::DeltaTime();
    if (CurrentTime < Para()->WaitSelectTargetPosTime)
        return;
    LetGo();
    MarkActed();
    OnSkillUse();
    Dispose();
}

// Whichever way the cast ends before a destination is named, the picked must not stay frozen.
void DeliverySkill::OnReleased()
{
    if (!IsCanDelivery)
        LetGo();
}

void DeliverySkill::LetGo()
{
    // The exchange empties the list, so a second call, such as the one from `OnReleased` after a
    // refused destination or a timeout, unlocks nobody.
    DeliverySystem::UnLockDeliveryElite(BattleWorld(), std::exchange(EliteEntities, {}));
}

void EntangleResentSoul::OnPointerClick(PointerEvent& event)
{
    const EntangleResentSoulPara* para = Para();
    const std::optional<Vec3> point = TappedPoint(event);
    if (!point || !para)
        return;
    MarkActed();
    World& world = BattleWorld();
    // The tap only sets where the ghost starts; the system picks the victim. The ghost is an
    // entity of its own, so the skill can end at once.
    world.System<SageDeadSystem>().FindEntityAddSkillEffect(
        world, *point, {.HpProportion = para->DamageEnemyHpProportion, .ContinueTime = para->DamageContinueTime});
    OnSkillUse();
    Dispose();
}

void MoveToTargetPoint::OnPointerClick(PointerEvent& event)
{
    const std::optional<Vec3> point = TappedPoint(event);
    if (!point || !Para())
        return;
    if (!HasClickFirst)
        Gather(*point);
    // An order to a wall or off the map could never be carried out, so the skill waits for a better one.
    else if (!FindGroundRefusal(*point))
        Order(*point);
}

// Keeps copies of the hash entries as they were at the first tap, since the second may come many
// frames later. `MarkActed` is not called here, because the cast is only half done.
void MoveToTargetPoint::Gather(Vec3 point)
{
    HasClickFirst = true;
    Object().SetPosition(Vec3{Vec2(point), FlagDepth});
    World& world = BattleWorld();
    Selection.clear();
    for (const QuadrantData& entry : CharacterSkillSystem::GetEntityInRange(point, Para()->Radius)) {
        if (entry.TeamId != Constant::PlayerZombieTeamId)
            continue;
        Selection.push_back(entry);
        MarkZombie(world, entry.Entity, Particle::Select);
    }
}

void MoveToTargetPoint::Order(Vec3 point)
{
    MarkActed();
    // The flag stays until the level ends.
    const Handle<SceneObject> level = BattleWorld().System<LevelSystem>().CurrentMap;
    Flag->SetParent(level.Get(), Keep::WorldPlacement);
    Flag->SetPosition(Vec3{Vec2(point), FlagDepth});
    Flag->SetActive(true);
    World& world = BattleWorld();
    for (const QuadrantData& entry : Selection) {
        // A zombie may have died or vanished between the two taps, so each is checked before it
        // gets the order.
        if (!world.Exists(entry.Entity) || world.Has<Dead>(entry.Entity))
            continue;
        world.Add(entry.Entity, ActionTrend{.Value = Vec3{Vec2(point), 0}, .Time = OrderSeconds});
        // Only a zombie that has `ObeyEvaluate` gets the score; the others still receive the
        // `ActionTrend`.
        if (auto* obey = world.Find<ObeyEvaluate>(entry.Entity))
            obey->Score = OrderScore;
    }
    OnSkillUse();
    Dispose();
}

void ShareOfBlood::OnPointerClick(PointerEvent& event)
{
    const ShareOfBloodPara* para = Para();
    const std::optional<Vec3> point = TappedPoint(event);
    if (!point || !para)
        return;
    MarkActed();
    Object().SetPosition(*point);
    WitchSystem::ShareOfBloodInRangeZombie(BattleWorld(), *point, para->Radius);
    OnSkillUse();
    // Runs when the range has grown, and disposes of the object after the fade, about 1.3 seconds
    // after the tap. Without a sprite there is no tween to wait for, so it disposes directly, or
    // the cast would never end.
    const auto fade = [this] {
        if (auto* sprite = Range->Get<SceneSprite>())
            Tweens::Tint(sprite, Color{1, 1, 1, 0}, RangeFadeSeconds).OnEnd(this, &ShareOfBlood::Dispose);
        else
            Dispose();
    };
    GrowRange(*Range, para->Radius).OnEnd(this, fade);
}

} // namespace Gloamrun
