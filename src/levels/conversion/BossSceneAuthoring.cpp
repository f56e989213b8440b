/*
 * Turns the handles that a boss's object holds to the props of her arena into components and
 * buffers on the boss's own entity, so that battle code can reach the props as entities. Handles
 * are resolved through `EntityConverter::PrimaryEntity`, which makes a prop's entity on the spot
 * if it has none, so the boss may convert before her props do. The sprout's script is the
 * exception, as it fills the entity of the prop itself.
 */
#include "levels/conversion/BossSceneAuthoring.h"

#include "battle/core/DamageComponents.h"
#include "engine/entities/Transforms.h"
#include "engine/entities/World.h"
#include "engine/scene/Binding.h"
#include "units/bosses/FemaleSinger.h"

namespace Gloamrun {

REGISTER_TYPES(FemaleSingerSoundHelp, FemaleSingerFireHelp, HeroHelpAuthoring, SilentSceneNode, SilentSceneAuthoring,
               SproutAuthoring);

namespace {

// Null for no object.
Entity EntityOf(const auto& handle)
{
    return EntityConverter::PrimaryEntity(handle.Get());
}

// Writes the object's position over the one its entity holds. An entity that no longer exists is
// returned untouched.
Entity Placed(World& world, SceneObject& object)
{
    const Entity entity = EntityConverter::PrimaryEntity(&object);
    if (world.Exists(entity))
        world.Add(entity, PositionData{object.Position()});
    return entity;
}

} // namespace

Vec3 FemaleSingerFireHelp::UnitDirection() const
{
    // A zero direction would divide by zero, so it gives the zero vector. (3, 4, 0) has a squared
    // length of 25 and gives (0.6, 0.8, 0).
    const float lengthSquared = glm::dot(Direction, Direction);
    return lengthSquared > std::numeric_limits<float>::min() ? Direction / std::sqrt(lengthSquared) : Vec3{};
}

void HeroHelpAuthoring::Convert(Entity entity, World& world)
{
    // Added ahead of the loops, so a stage with empty lists still has all three buffers.
    world.AddAll<Buffer<SingerSound>, Buffer<SpurtFire>, Buffer<AudienceSupport>>(entity);
    for (const auto& sound : SoundList) {
        if (sound) {
            const Entity speaker = Placed(world, sound->Object());
            world.Append(entity, SingerSound{speaker, sound->Distance, sound->Direction(), sound->Atk});
        }
    }
    for (const auto& fire : SpurtFireList) {
        if (fire) {
            const Entity jet = Placed(world, fire->Object());
            world.Append(entity, SpurtFire{jet, fire->UnitDirection(), fire->FireStarNumber, fire->Atk});
        }
    }
    for (const auto& fans : AudienceSupportList) {
        if (fans)
            world.Append(entity, AudienceSupport{Placed(world, *fans)});
    }
    world.Add(entity, Gloamrun::MusicStage{EntityOf(MusicStage)});
}

void SilentSceneAuthoring::Convert(Entity entity, World& world)
{
    world.Add(entity, LadyProtectedStatue{.StatueEntity = EntityOf(Statue),
                                          .StatueDurable = FullDurability,
                                          .IsFirstDurableTwentyFive = true,
                                          .IsFirstDurableFifteen = true});
    world.Add(entity, LadyDefenseCover{EntityOf(DefenseCover)});
    // A missing cover still leaves a `LadyDefenseCover`, with a null entity; only a cover that
    // exists gets the healing buffer.
    if (const Entity cover = EntityOf(DefenseCover); world.Exists(cover))
        world.Add<Buffer<RestoreHpEvent>>(cover);
    world.AddAll<Buffer<LadyExistenceNode>, Buffer<LadySceneMaterials>>(entity);
    for (const auto& node : NodeList) {
        if (node) {
            world.Append(entity, LadyExistenceNode{.NodeEntity = EntityOf(node),
                                                   .NodeGrade = node->NodeGrade,
                                                   .IsUnLock = node->IsUnLock,
                                                   .ReduceDurable = static_cast<float>(node->ReduceDurable)});
        }
    }
    // Unlike the nodes above, a null piece is not skipped but appended as a null entity, so
    // indices match `SceneMaterialList`.
    for (const auto& piece : SceneMaterialList)
        world.Append(entity, LadySceneMaterials{EntityOf(piece)});
}

void SproutAuthoring::Convert(Entity entity, World& world)
{
    world.Add(entity, SproutData{.OrganStyle = OrganStyle});
    world.AddAll<Buffer<DamageEvent>, Buffer<RestoreHpEvent>>(entity);
}

} // namespace Gloamrun
