/*
 * Keeps a zombie's armour as a buffer of layers, whose back is the outermost one. Each update
 * builds missing layers, restores those of zombies left alone, and then matches the picture to the
 * result. `ArmorHpSetState` separates the stages: once it is there, an empty buffer means armour
 * that is worn away, not armour yet to be built.
 */
#include "units/specials/ZombieArmorSystem.h"

#include "units/frame/Abilities.h"
#include "units/specials/ZombieArmorData.h"

namespace Gloamrun {
namespace {

using namespace Abilities;

using Layers = Buffer<ArmorData>;
using Pictures = Buffer<ArmorEffectData>;

constexpr Vec3 PictureOffset{0, 0.4f, -1};

// Tells whether there was room for one more.
bool AddLayer(Layers& layers, const ZombieArmorData& armor, const HPData& health)
{
    // `ArmorNumber` is a float, so a fraction rounds up: 2.5 allows three layers. Zero or less
    // allows none, which also ends the loop in `BuildLayers`.
    if (layers.size() >= armor.ArmorNumber)
        return false;
    // A new layer is full. With 200 maximum health and a proportion of 0.25 it holds 50, whatever
    // the zombie's current health is.
    layers.push_back({Value(health.Hp.OriginalValue * armor.ArmorHpProportion)});
    return true;
}

void BuildLayers(World& world)
{
    // The buffers come first, because the query that fills them finds only zombies that have
    // `Layers`.
    world.Query<>().All<ZombieArmorData>().None<ArmorHpSetState, Layers>().ForEach(
        [&world](Entity zombie) { world.Commands().Add<Layers, Pictures>(zombie); });
    OnFirstSight<ArmorHpSetState>(world, world.Query<Layers, const ZombieArmorData, const HPData>(),
                                  [](Entity, Layers& layers, const ZombieArmorData& armor, const HPData& health) {
                                      while (AddLayer(layers, armor, health)) {
                                      }
                                  });
}

void RestoreLayers(World& world, float deltaTime)
{
    world.Query<ZombieArmorData, Layers, const HPData, const Buffer<DamageEvent>>()
        .All<ArmorHpSetState>()
        .None<Dead>()
        .ForEachParallel(
            [deltaTime](ZombieArmorData& armor, Layers& layers, const HPData& health, const Buffer<DamageEvent>& hits) {
                // A single hit, however small, starts the whole wait again.
                if (!hits.empty()) {
                    armor.CurrentRestoreWaitTime = 0;
                    return;
                }
                if (!Elapses(armor.CurrentRestoreWaitTime, armor.WaitRestoreHpTime, deltaTime))
                    return;
                // Each wait earns one step: the outermost layer is refilled if damaged, otherwise
                // a new one is added. With one damaged layer left of three, full armour takes
                // three waits.
                if (!layers.empty() && !layers.back().HasHpFull())
                    layers.back().Hp.Reset();
                else
                    AddLayer(layers, armor, health);
            });
}

void ShowLayers(World& world)
{
    CommandBuffer& commands = world.Commands();
    world.Query<Pictures, const Layers>().All<ZombieArmorData, ArmorHpSetState>().None<Dead>().ForEach(
        [&](Entity zombie, Pictures& pictures, const Layers& layers) {
            // One picture stands for all the layers. It goes with the last layer and returns with
            // the first that grows back.
            if (layers.empty()) {
                for (const ArmorEffectData& picture : pictures)
                    commands.Destroy(picture.EffectEntity);
                pictures.clear();
            } else if (pictures.empty()) {
                pictures.push_back({SpriteSheetParticleSystem::CreateParticle(
                    commands, {.Id = Particle::Armor, .Position = PictureOffset, .Parent = zombie})});
            }
        });
}

} // namespace

ZombieArmorSystem::ZombieArmorSystem()
{
    UpdateWhen<ZombieArmorData>();
}

void ZombieArmorSystem::Act(World& world, float deltaTime)
{
    BuildLayers(world);
    RestoreLayers(world, deltaTime);
    ShowLayers(world);
}

} // namespace Gloamrun
