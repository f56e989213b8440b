#pragma once

// The scripts that tell a boss about the objects of her arena. Each stands on the boss's own object.

#include "levels/conversion/Conversion.h"
#include "units/bosses/Meatballs.h"
#include "units/bosses/SilentLadyScene.h"

namespace Gloamrun {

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

    Vec3 UnitDirection() const;
};

// The singer's stage.
struct HeroHelpAuthoring final : Convertible {
    std::vector<Handle<FemaleSingerSoundHelp>> SoundList;
    std::vector<Handle<FemaleSingerFireHelp>> SpurtFireList;
    std::vector<Handle<SceneObject>> AudienceSupportList;
    Handle<SceneObject> MusicStage;
    FIELDS(SoundList, SpurtFireList, AudienceSupportList, MusicStage)

    void Convert(Entity entity, World& world) override;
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

    void Convert(Entity entity, World& world) override;
};

// A sprout that is there from the start. Unlike the others, this script stands on the prop.
struct SproutAuthoring final : Convertible {
    Gloamrun::OrganStyle OrganStyle{};
    FIELDS(OrganStyle)

    void Convert(Entity entity, World& world) override;
};

} // namespace Gloamrun
