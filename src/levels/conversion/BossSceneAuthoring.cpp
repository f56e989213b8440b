// The scripts that tell a boss about the objects of her arena. Each stands on the boss's own object.

#include "battle/core/DamageComponents.h"
#include "engine/entities/Transforms.h"
#include "engine/entities/World.h"
#include "engine/scene/Binding.h"
#include "levels/conversion/Conversion.h"
#include "units/bosses/FemaleSinger.h"
#include "units/bosses/Meatballs.h"
#include "units/bosses/SilentLadyScene.h"

namespace Gloamrun {
namespace {

// Null for no object.
Entity EntityOf(const auto& handle)
{
    return EntityConverter::PrimaryEntity(handle.Get());
}

// A loudspeaker, which blasts down to one side.
struct FemaleSingerSoundHelp final : Component {
    float Distance = 0;
    bool IsLeft = false;
    float Atk = 0;
    FIELDS(Distance, IsLeft, Atk)

    Vec3 Direction() const { return glm::normalize(Vec3(IsLeft ? -1 : 1, -2, 0)); }
};

// A firework.
struct FemaleSingerFireHelp final : Component {
    Vec3 Direction{};
    int FireStarNumber = 0;
    float Atk = 0;
    FIELDS(Direction, FireStarNumber, Atk)

    Vec3 UnitDirection() const
    {
        const float lengthSquared = glm::dot(Direction, Direction);
        return lengthSquared > std::numeric_limits<float>::min() ? Direction / std::sqrt(lengthSquared) : Vec3{};
    }
};

// The singer's stage.
struct HeroHelpAuthoring final : Convertible {
    std::vector<Handle<FemaleSingerSoundHelp>> SoundList;
    std::vector<Handle<FemaleSingerFireHelp>> SpurtFireList;
    std::vector<Handle<SceneObject>> AudienceSupportList;
    Handle<SceneObject> MusicStage;
    FIELDS(SoundList, SpurtFireList, AudienceSupportList, MusicStage)

    void Convert(Entity entity, World& world) override
    {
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

    static Entity Placed(World& world, SceneObject& object)
    {
        const Entity entity = EntityConverter::PrimaryEntity(&object);
        if (world.Exists(entity))
            world.Add(entity, PositionData{object.Position()});
        return entity;
    }
};

// One of the nodes that hold up the lady's statue.
struct SilentSceneNode final : Component {
    Gloamrun::NodeGrade NodeGrade{};
    int ReduceDurable = 0;
    bool IsUnLock = false;
    FIELDS(NodeGrade, ReduceDurable, IsUnLock)
};

// The silent lady's statue, cover and nodes.
struct SilentSceneAuthoring final : Convertible {
    static constexpr float FullDurability = 55;

    Handle<SceneObject> Statue;
    Handle<SceneObject> DefenseCover;
    std::vector<Handle<SilentSceneNode>> NodeList;
    std::vector<Handle<SceneObject>> SceneMaterialList;
    FIELDS(Statue, DefenseCover, NodeList, SceneMaterialList)

    void Convert(Entity entity, World& world) override
    {
        world.Add(entity, LadyProtectedStatue{.StatueEntity = EntityOf(Statue),
                                              .StatueDurable = FullDurability,
                                              .IsFirstDurableTwentyFive = true,
                                              .IsFirstDurableFifteen = true});
        world.Add(entity, LadyDefenseCover{EntityOf(DefenseCover)});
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
        for (const auto& piece : SceneMaterialList)
            world.Append(entity, LadySceneMaterials{EntityOf(piece)});
    }
};

// A sprout that is there from the start. Unlike the others, this script stands on the prop.
struct SproutAuthoring final : Convertible {
    Gloamrun::OrganStyle OrganStyle{};
    FIELDS(OrganStyle)

    void Convert(Entity entity, World& world) override
    {
        world.Add(entity, SproutData{.OrganStyle = OrganStyle});
        world.AddAll<Buffer<DamageEvent>, Buffer<RestoreHpEvent>>(entity);
    }
};

} // namespace

REGISTER_TYPES(FemaleSingerSoundHelp, FemaleSingerFireHelp, HeroHelpAuthoring, SilentSceneNode, SilentSceneAuthoring,
               SproutAuthoring);

} // namespace Gloamrun
