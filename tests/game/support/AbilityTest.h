#pragma once

#include "battle/core/TimeSystem.h"
#include "game/support/FightTest.h"
#include "render/particles/ParticleComponents.h"
#include "render/particles/SpriteSheetParticleValue.h"

namespace Testing {

// A staged fight in which one ability is watched. Its seconds are those of the battle's clock.
class AbilityTest : public FightTest {
protected:
    static constexpr float DummyHealth = 1000;

    // A human who stands still and takes whatever comes.
    Entity Dummy(Engine::Vec2 position) { return SetHp(Pacify(Spawn(Townsperson, position)), DummyHealth); }
    float Lost(Entity unit) const { return world.Get<Gloamrun::HPData>(unit).Hp.OriginalValue - Hp(unit); }

    static float FrameTime() { return Gloamrun::TimeSystem::DefaultTimeSpeed / Engine::Time::TargetFrameRate; }
    static void Fight(float seconds) { Step(static_cast<int>(std::lround(seconds / FrameTime()))); }

    // Fails the test when the condition never comes to hold.
    static float SecondsUntil(const std::function<bool()>& condition)
    {
        int frames = -1;
        EXPECT_TRUE(StepUntil([&] {
            ++frames;
            return condition();
        }));
        return frames * FrameTime();
    }

    int CountParticles(Gloamrun::SpriteSheetParticleValue id)
    {
        int count = 0;
        world.Query<const Gloamrun::SpriteSheetParticleData>().ForEach(
            [&](const Gloamrun::SpriteSheetParticleData& particle) { count += particle.Id == static_cast<int>(id); });
        return count;
    }
};

} // namespace Testing
