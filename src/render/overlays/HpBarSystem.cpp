/*
 * Makes, sizes, flips and removes health bars. The loops run in parallel, so they queue the making
 * and removing of entities as commands. `LinkHpBar` on a unit marks that it has a bar and keeps it
 * from getting a second, while both sprites name the unit they report on.
 */
#include "render/overlays/HpBarSystem.h"

#include "battle/core/DeathComponents.h"
#include "battle/core/UnitComponents.h"
#include "config/Constant.h"
#include "engine/entities/Transforms.h"
#include "engine/entities/World.h"
#include "render/overlays/HpBarComponents.h"
#include "render/sprites/ReadOnlySpriteData.h"
#include "render/sprites/SpriteComponents.h"

namespace Gloamrun {
namespace {

constexpr float WoundedRatio = 0.5f;
constexpr float HeightAboveHead = 0.15f;
constexpr float InFront = -0.01f;

// When both values are 0 the ratio is not a number and fails every comparison: health then neither
// adds nor removes a bar, and a fill is drawn full.
float HealthRatio(const HPData& health)
{
    return health.Hp.CurrentValue / health.Hp.OriginalValue;
}

Entity CreateSprite(World& world, const SpriteUvScaleData& sprite, Entity parent, Vec3 position)
{
    return world.CreateForShow(SpriteUv::Of(sprite), SpriteColor{Constant::White}, SpriteMatrix{}, ParentData{parent},
                               PositionData{position}, WorldTransform{});
}

void RequestBar(World& world, Entity unit, Vec3 head, float widthFactor)
{
    world.Commands().Defer([=](World& world) {
        // Checked when the command runs, since the unit may be gone by then. A wounded unit that
        // also has `NeedHpBar` matches both queries in `CreateBars`, and the second request stops
        // here.
        if (!world.Exists(unit) || world.Has<LinkHpBar>(unit))
            return;
        const Vec3 position = head + Vec3{0, HeightAboveHead, InFront};
        const Entity frame = CreateSprite(world, ReadOnlySpriteData::HPBarSpriteUvScaleData, unit, position);
        world.Add(frame, HpBarData{unit});
        world.Add(frame, ScaleData{{widthFactor, 1, 1}});
        world.Add(unit, LinkHpBar{frame});

        const Entity fill = CreateSprite(world, ReadOnlySpriteData::HPBarFillSpriteUvScaleData, frame, {0, 0, InFront});
        world.Add(fill, HpBarFillData{unit});
    });
}

void CreateBars(World& world)
{
    world.Query<const NeedHpBar>().None<LinkHpBar>().ForEachParallel(
        [&](Entity entity, const NeedHpBar& need) { RequestBar(world, entity, need.HeadPos, need.Scale); });

    world.Query<const HPData, const BoneData>().Any<HumanData, ZombieData>().None<LinkHpBar, Dead>().ForEachParallel(
        [&](Entity unit, const HPData& health, const BoneData& bones) {
            // Exactly half counts as wounded: 50 of 100 gains a bar, and removal needs more than
            // half, so the two loops never disagree about a unit.
            if (HealthRatio(health) <= WoundedRatio)
                RequestBar(world, unit, bones.HeadPos, 1);
        },
        LightWorkBatch);
}

void RemoveBarsOfTheHealed(World& world)
{
    // Entities with `NeedHpBar` are left out, or a healthy one would lose its bar here and be
    // given it again by `CreateBars`.
    world.Query<const HPData, const LinkHpBar>().Any<HumanData, ZombieData>().None<NeedHpBar>().ForEachParallel(
        [&](Entity unit, const HPData& health, const LinkHpBar& bar) {
            if (HealthRatio(health) > WoundedRatio) {
                world.Commands().Remove<LinkHpBar>(unit);
                world.Commands().Destroy(bar.Entity);
            }
        },
        LightWorkBatch);
}

void ResizeFills(World& world)
{
    const float fullWidth = ReadOnlySpriteData::HPBarFillSpriteUvScaleData.Scale.x;
    world.Query<const HpBarFillData, SpriteUv, PositionData>().ForEachParallel(
        [&](const HpBarFillData& fill, SpriteUv& uv, PositionData& position) {
            const auto* health = world.Find<HPData>(fill.UnitEntity);
            if (!health)
                return;
            const float ratio = HealthRatio(*health);
            uv.QuadScale.x = fullWidth * (std::isnan(ratio) ? 1 : Clamp01(ratio));
            // Moving left by half the lost width holds the left end still. With a full width of 1
            // and a ratio of 0.25, the quad is 0.25 wide and centred at -0.375.
            position.Value = {-(fullWidth - uv.QuadScale.x) / 2, 0, InFront};
        },
        LightWorkBatch);
}

// A frame is mirrored together with its unit, so that the two cancel out.
void UndoMirroring(World& world)
{
    world.Query<const HpBarData, ScaleData>().ForEachParallel(
        [&](const HpBarData& bar, ScaleData& scale) {
            // Only the sign changes, so the width factor survives: a factor of 2 under a unit
            // scaled by -1 becomes -2.
            if (const auto* unitScale = world.Find<ScaleData>(bar.UnitEntity))
                scale.Value.x = std::abs(scale.Value.x) * (unitScale->Value.x > 0 ? 1 : -1);
        },
        LightWorkBatch);
}

template <class Piece>
void RemoveWithUnitOrParent(World& world)
{
    world.Query<const Piece, const ParentData>().ForEachParallel(
        [&](Entity entity, const Piece& piece, const ParentData& parent) {
            // Death removes both pieces by the first test. If the unit is destroyed outright, its
            // frame goes by the second, and the fill follows once that frame is gone.
            if (world.Has<Dead>(piece.UnitEntity) || !world.Has<PositionData>(parent.Value))
                world.Commands().Destroy(entity);
        },
        LightWorkBatch);
}

} // namespace

void HpBarSystem::Update(World& world)
{
    CreateBars(world);
    RemoveBarsOfTheHealed(world);
    ResizeFills(world);
    UndoMirroring(world);
    RemoveWithUnitOrParent<HpBarData>(world);
    RemoveWithUnitOrParent<HpBarFillData>(world);
}

} // namespace Gloamrun
