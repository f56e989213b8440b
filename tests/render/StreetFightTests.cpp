/*
 * Plays a crowded battle with picture and sound together and checks that every part of the
 * presentation takes part without costing many draw calls. The fixture loads the presentation,
 * lays the ground and spawns the units, and the test then steps the fight and reads what the
 * systems hold at that moment. One seeded generator serves both tiles and positions, so an extra
 * draw from it anywhere shifts everything placed later.
 */
#include "battle/core/DeathComponents.h"
#include "engine/assets/Assets.h"
#include "engine/entities/JobRandom.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/TileLayer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "game/support/FightTest.h"
#include "game/support/PresentationTest.h"
#include "render/Depths.h"
#include "render/audio/BattleAudioSystems.h"
#include "render/blood/ProxyParticleSystem.h"
#include "render/overlays/HpBarComponents.h"
#include "render/scripts/CurrencyDrop.h"
#include "render/sprites/SpriteSheetRenderSystem.h"
#include "support/TestScreen.h"

using namespace Gloamrun;
using namespace Testing;

namespace {

// Two hundred real units on a street that fills the screen.
class StreetFight : public FightTest {
protected:
    static constexpr Int2 Cells{16, 28};
    static constexpr int PavementWidth = 3;

    StreetFight()
    {
        LoadPresentation();
        SetOpenMap(world, Cells.x, Cells.y);
        // Half the height of 28 is 14, so the view shows all the rows.
        Camera::Main() = {.Position = Vec2(Cells) / 2.0f, .Size = Cells.y / 2};
        LayGround();

        constexpr int Weapons[] = {Knife, 2, 6, 16, Pistol, 29, 31, 35};
        constexpr int CivilianKinds = 11, FirstDefender = 20, DefenderKinds = 7;
        // The zombies start below and the defenders stand between them and most of the civilians:
        // 130 + 24 + 46 = 200 units.
        for (int index = 0; index < 130; ++index)
            Spawn(Shambler, PlaceBetween(1, 11));
        for (int index = 0; index < 24; ++index)
            Arm(Spawn(FirstDefender + index % DefenderKinds, PlaceBetween(14, 18)),
                Weapons[index % std::size(Weapons)]);
        for (int index = 0; index < 46; ++index)
            Spawn(index % CivilianKinds, PlaceBetween(15, 26));
    }

    TestScreen screen;

private:
    void LayGround()
    {
        auto& ground = SceneObject::Create("Ground").Add<TileLayer>();
        ground.Object().SetPosition(Vec3{0, 0, Depths::Ground});
        ground.Resize(Cells);
        for (int cell = 0; cell < Cells.x * Cells.y; ++cell) {
            // Cells are numbered row by row: 17 becomes (1, 1) on a street 16 wide.
            const Int2 at{cell % Cells.x, cell / Cells.x};
            const char* surface = at.x < PavementWidth || at.x >= Cells.x - PavementWidth ? "pavement" : "street";
            ground.SetTile(at, Assets::Require<Sprite>(fmt::format("Tiles/{}_{}", surface, m_Random.NextInt(4))));
        }
    }

    Vec2 PlaceBetween(float bottom, float top)
    {
        // The braces guarantee that x is drawn before y, which keeps the positions the same on
        // every compiler.
        return {m_Random.NextFloat(1, Cells.x - 1), m_Random.NextFloat(bottom, top)};
    }

    JobRandom m_Random{7};
};

TEST_F(StreetFight, IsSeenAndHeardAndTakesAFewDraws)
{
    Step(5);
    EXPECT_GT(world.System<SpriteSheetRenderSystem>().VisibleCount(), 200);
    screen.SaveIfWanted("street-start");

    Step(90);
    SceneObject& drop = *Instantiate("Props/CurrencyDrop");
    drop.SetPosition(Vec2{8, 22});
    // The drop is made shortly before the picture so that its icons are still to be seen in it.
    drop.Require<CurrencyDrop>().Create(CurrencyType::Money, 80);
    Step(12);
    screen.SaveIfWanted("street-fight");
    // These counts describe the present step only, so the fight must still be going on when they
    // are read.
    EXPECT_GT(Count<Dead>(), 0);
    EXPECT_GT(Count<HpBarData>(), 0);
    EXPECT_FALSE(world.System<ProxyParticleSystem>().BloodHandler->Agents().empty());
    EXPECT_GT(world.System<HumanGunShotAudioSystem>().CurrentAudioCount(), 0);
    EXPECT_LE(TestScreen::DrawCalls(), 5);
}

} // namespace
