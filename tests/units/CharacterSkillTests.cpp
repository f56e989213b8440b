/*
 * Casts character skills from slot A by touch and checks what they do to the units, to the button
 * and to its cool-down. Equip writes the skill into the player's data and refreshes the HUD, Arm
 * taps the button, and TapWorld touches the map; the tests then read the components of the units
 * they spawned. ExpectSpent closes many casts by timing the cool-down. A second fixture runs some
 * of the skills in a campaign level and ends that level in the middle of the cast.
 */
#include "battle/ai/Actions.h"
#include "battle/ai/Evaluators.h"
#include "battle/combat/Buffs.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/DamageComponents.h"
#include "battle/core/LevelSystem.h"
#include "battle/core/MapSystem.h"
#include "battle/core/TimeSystem.h"
#include "battle/core/UnitFactory.h"
#include "config/Constant.h"
#include "config/ReadOnlyVariableData.h"
#include "config/VariableDatabase.h"
#include "config/levels/LevelDataConfig.h"
#include "config/skills/CharacterSkillDatabase.h"
#include "engine/entities/Transforms.h"
#include "engine/gfx/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Rect.h"
#include "game/CenterControlComponent.h"
#include "game/support/GameTest.h"
#include "game/support/HudTest.h"
#include "game/support/TestMap.h"
#include "levels/goals/GoalComponent.h"
#include "render/SpriteTables.h"
#include "render/sprites/SpriteComponents.h"
#include "ui/hud/CharacterSkillButton.h"
#include "ui/hud/Main.h"
#include "units/skills/CharacterSkills.h"
#include "units/skills/DefenseShield.h"
#include "units/skills/DeliveryComponents.h"
#include "units/skills/ThunderAreaData.h"
#include "units/specials/BrambleData.h"
#include "units/specials/SageDeadData.h"

namespace {

using namespace Gloamrun;
using namespace Testing;

// The values serve as indices into the player's CharacterSkills and as keys of the skill database,
// so the order matters: Rally is 0 and ShareBlood is 7.
enum SkillId { Rally, Fanatic, Thunder, Energy, Shield, Delivery, Ghost, ShareBlood };

constexpr int Shambler = Constant::DefaultZombieUnitId;
constexpr int Townsperson = 0;
constexpr int Bramble = 10020;
constexpr Vec2 Centre{15, 15};

// The battle HUD over open ground of 30 by 30 cells, with the camera on its middle. Skill A is the one under test, at
// level 1; fingers do the casting.
class SkillCast : public HudTest {
protected:
    // World, grid, goal and camera are set up here for every test. Level has to be filled in
    // before ResetBattle, which receives it.
    SkillCast() : world(BattleWorld())
    {
        BakeSpriteTables(*Game::Config);
        ReadOnlyVariableData::Create(Config<VariableDatabase>());
        SetOpenMap(world, 30, 30);
        // This one cell is the wall of the map. Tests tap its middle, {20.5, 15.5}, when they need
        // a spot that a skill must not accept.
        MapSystem::PathFindingGrid.SetGridObject(20, 15, {});
        Level.DefaultAlertValue = 1;
        Level.GoldStage = Level.SliverStage = Level.CopperStage = std::nullopt;
        Game::Goal->LevelDataConfig = &Level;
        world.System<LevelSystem>().ResetBattle(Level);
        // An empty object stands in for the level's map. Rally's flag is later looked up beneath
        // it as "Level/Flag".
        world.System<LevelSystem>().CurrentMap = SceneObject::Create("Level");
        CenterControlComponent::SetGameSystemStatus(true);
        CenterControlComponent::IsLevelStart = true;
        Camera::Main().Position = Centre;
        Camera::Main().Size = 12;
        TimeSystem::DefaultTimeSpeed = 1;
    }
    // Time speed and camera are global, so they are put back for the tests that follow.
    ~SkillCast() override
    {
        TimeSystem::DefaultTimeSpeed = m_TimeSpeed;
        Camera::Main() = m_Camera;
    }

    template <class... Components>
    int Count()
    {
        return world.Query<>().template All<Components...>().Count();
    }

    // A real touch on the map, and the frames after it.
    static void TapWorld(Vec2 point)
    {
        // Converted through the camera as it is now, so the touch lands on the given map point
        // wherever the view happens to be.
        const Vec2 pixel = Camera::Main().WorldToScreen(point);
        Input::FeedTouchDown(0, pixel);
        // Down and up need a frame between them, so that the press is seen before the release.
        StepFrames();
        Input::FeedTouchUp(0, pixel);
        StepFrames(2);
    }
    static bool Says(std::string_view text)
    {
        return std::ranges::any_of(SceneObject::FindAllOfType<Label>(),
                                   [&](const Label* label) { return label->Text().find(text) != std::string::npos; });
    }

    void Equip(SkillId id)
    {
        Player().CharacterSkills[id] = {id, 1};
        Player().EquipCharacterSkill = {.SkillA = id, .SkillB = -1};
        // Comes after both writes to the player's data, since the button is rebuilt from the skill
        // that is equipped at this moment.
        Hud().RefreshSkill();
        StepSeconds(1.2);
    }

    static const SkillUpgradeConfig& Entry(SkillId id)
    {
        // Level 1 matches the level that Equip gives. The pointers are followed unchecked, so the
        // skill needs an entry for that level.
        return *Config<CharacterSkillDatabase>().GetCharacterSkillConfig(id)->GetUpgradeConfig(1);
    }
    template <class Para>
    static const Para& ParaOf(SkillId id)
    {
        // A cast to a reference throws std::bad_cast when Para is the wrong type for the skill, so
        // a mismatched id and type fail at once instead of giving a null.
        return dynamic_cast<const Para&>(*Entry(id).Para);
    }

    static CharacterSkillButton& Button() { return *Hud().SkillA; }
    static bool IsUsable() { return Button().Button->IsInteractable(); }
    // Arms the button and waits for its skill object.
    static void Arm()
    {
        Tap("SkillA/Button");
        StepFrames(3);
    }
    // Both halves count: the button can be switched on some frames before its skill object exists,
    // which is why Arm steps three frames.
    static bool IsArmed() { return Button().IsOn() && Button().SkillLogic(); }

    // The team follows from the id: those from Shambler upwards join the player's horde, lower
    // ones such as Townsperson, 0, are humans. The evaluators are taken away and the idle one only
    // stands, so that a unit moves or loses health through the skill and not through a fight of
    // its own.
    Entity Spawn(int unitId, Vec2 position)
    {
        const int team = unitId >= Shambler ? Constant::PlayerZombieTeamId : Constant::HumanTeamId;
        const Entity unit = UnitFactory::SpawnUnitEntity(team, unitId, {position, 0});
        world.Remove<AttackEvaluate, EscapeEvaluate, AlertEvaluate, ProtectEvaluate>(unit);
        world.Get<IdleEvaluate>(unit).IsJustStand = true;
        world.Get<HPData>(unit).Hp = Value(1000);
        return unit;
    }
    // Counts from the 1000 health that Spawn gives, so it holds for those units only. One set to
    // 200 by hand reads as 800 lost.
    float Lost(Entity unit) const { return 1000 - world.Get<HPData>(unit).Hp.CurrentValue; }
    Vec2 PositionOf(Entity unit) const { return world.Get<PositionData>(unit).Value; }
    bool IsStunned(Entity unit) const { return world.Has<Dizziness>(unit); }

    LevelDataConfig Level;
    World& world;

private:
    // Member initialisers run before the constructor's body, so these two hold the values from
    // before the fixture changed them.
    float m_TimeSpeed = TimeSystem::DefaultTimeSpeed;
    Camera m_Camera = Camera::Main();
};

// Skill A's button is off, and cools down for the seconds given before it can be used again.
void ExpectSpent(float seconds)
{
    const auto Hud = []() -> Main& { return *Game::MainHUD(); };
    EXPECT_FALSE(Hud().SkillA->IsOn());
    EXPECT_FALSE(Hud().SkillA->SkillLogic());
    EXPECT_FALSE(Hud().SkillA->Button->IsInteractable());
    // Checks on both sides of the end with 0.2 seconds to spare: for a cool-down of 1 the button
    // must be locked at 0.8 and free at 1.2. Callers subtract whatever time has already gone by.
    StepSeconds(seconds - 0.2);
    EXPECT_FALSE(Hud().SkillA->Button->IsInteractable());
    StepSeconds(0.4);
    EXPECT_TRUE(Hud().SkillA->Button->IsInteractable());
}

TEST_F(SkillCast, ThunderStrikesEveryoneAtTheTapThenChargesTheGroundAndCoolsDownFiveSecondsLater)
{
    Equip(Thunder);
    const auto& para = ParaOf<ThunderAreaPara>(Thunder);
    const Entity human = Spawn(Townsperson, Centre + Vec2(0.5f, 0));
    const Entity zombie = Spawn(Shambler, Centre + Vec2(-0.5f, 0));
    // One and a half cells from the tap is outside the strike but inside the charged ground, so
    // this unit's losses measure the ground alone.
    const Entity near = Spawn(Townsperson, Centre + Vec2(0, 1.5f));
    Arm();
    TapWorld(Centre);
    EXPECT_EQ(Lost(human), para.ThunderDamage);
    EXPECT_EQ(Lost(zombie), para.ThunderDamage);
    EXPECT_EQ(Lost(near), 0);
    EXPECT_TRUE(Shows("ThunderSparking"));

    TapWorld(Centre);
    StepSeconds(1);
    // The text appears on failure. Beyond the one strike, the human may have lost only what the
    // ground took from its neighbour, so a second strike would break the equality.
    EXPECT_EQ(Lost(human), para.ThunderDamage + Lost(near)) << "a second tap strikes again";
    EXPECT_GE(Lost(near), para.AreaAtk);
    EXPECT_EQ(Count<ThunderAreaData>(), 1);
    EXPECT_TRUE(Shows("ThunderArea"));
    EXPECT_FLOAT_EQ(FindShown("ThunderArea")->LocalScale().x, para.Radius / 2.5f);

    // With the second above this makes 4.6 seconds, and the cast still runs. Half a second later,
    // at 5.1, the ground is gone and the cool-down has begun.
    StepSeconds(3.6);
    EXPECT_TRUE(IsArmed());
    StepSeconds(0.5);
    EXPECT_EQ(Count<ThunderAreaData>(), 0);
    ExpectSpent(Entry(Thunder).ColdDown - 0.2f);
}

TEST_F(SkillCast, CancellingBeforeTheEffectCostsASecondAndAfterItTheFullCoolDown)
{
    // Energy is left out because it takes effect without a tap on the map, which leaves no moment
    // to cancel before the effect.
    for (const SkillId id : {Rally, Fanatic, Thunder, Shield, Delivery, Ghost, ShareBlood}) {
        SCOPED_TRACE(id);
        Equip(id);
        Arm();
        ASSERT_TRUE(IsArmed());
        Tap("SkillA/Active/Cancel");
        ExpectSpent(1);
    }

    Equip(Thunder);
    Arm();
    TapWorld(Centre);
    Tap("SkillA/Active/Cancel");
    // A cancel before the effect would have freed the button by now, as the loop above shows.
    // Still locked means that the longer cool-down applies, while the charged ground outlives its
    // cast.
    StepSeconds(1.5);
    EXPECT_FALSE(IsUsable());
    EXPECT_EQ(Count<ThunderAreaData>(), 1);
    // The steps that the cancelled cast had still to take must not end a newer one.
    Button().ShowColdDown(0.01f);
    StepSeconds(0.2);
    Arm();
    // Carries the clock past the five seconds after which the first cast would have ended by
    // itself. The new cast must still be armed then, and the old ground must be gone.
    StepSeconds(5);
    EXPECT_TRUE(IsArmed());
    EXPECT_FALSE(Shows("ThunderArea"));
}

TEST_F(SkillCast, AFanaticsTweenOfACancelledCastLeavesTheNextCastArmed)
{
    Equip(Fanatic);
    const Entity zombie = Spawn(Shambler, Centre);
    Arm();
    TapWorld(Centre);
    Tap("SkillA/Active/Cancel");
    // Cuts the cool-down short so that the next cast is armed while the first one's tween can
    // still be running.
    Button().ShowColdDown(0.01f);
    StepFrames(2);
    Arm();
    StepSeconds(1);
    EXPECT_TRUE(IsArmed());
    // Proves that the first cast did take effect before it was cancelled; otherwise there would be
    // no tween to test.
    EXPECT_TRUE(world.Has<Sprint>(zombie));
}

TEST_F(SkillCast, FanaticSpeedsUpOnlyTheHordeAroundTheTap)
{
    Equip(Fanatic);
    const auto& para = ParaOf<FanaticPara>(Fanatic);
    const Entity inside = Spawn(Shambler, Centre + Vec2(para.Radius - 0.5f, 0));
    const Entity outside = Spawn(Shambler, Centre + Vec2(para.Radius + 0.5f, 0));
    // Stands exactly on the tap, so only its team can be the reason that it gets no Sprint.
    const Entity human = Spawn(Townsperson, Centre);
    // A Sprint with one second left is already there. The skill must bring its time up to the full
    // Duration and put its own FixValue in place.
    world.Add(inside, Sprint{.Time = 1});
    Arm();
    TapWorld(Centre);
    ASSERT_TRUE(world.Has<Sprint>(inside));
    EXPECT_NEAR(world.Get<Sprint>(inside).Time, para.Duration, 0.2f);
    EXPECT_EQ(world.Get<Sprint>(inside).FixValue.Constant, para.SprintFixValue.Constant);
    EXPECT_EQ(world.Get<AdjustAttackInterval>(inside).FixValue.Ratio, para.AdjustAttackIntervalFixValue.Ratio);
    EXPECT_FALSE(world.Has<Sprint>(outside));
    EXPECT_FALSE(world.Has<Sprint>(human));
    StepSeconds(0.5);
    // The half second just stepped is subtracted, which makes the cool-down count from the tap.
    ExpectSpent(Entry(Fanatic).ColdDown - 0.5f);
}

TEST_F(SkillCast, EnergyComesOneFrameAfterTheButtonWithoutATap)
{
    Equip(Energy);
    // A known starting amount, so that the sum expected below is exact.
    Player().SetCurrencyValue(CurrencyType::Energy, 10);
    Tap("SkillA/Button");
    StepFrames(5);
    EXPECT_EQ(Player().GetCurrencyValue(CurrencyType::Energy), 10 + ParaOf<AddEnergyPara>(Energy).IncreaseEnergy);
    ExpectSpent(Entry(Energy).ColdDown);
}

TEST_F(SkillCast, AShieldGrowsWithTheCrowdAndTheHumansAmongItAreHurt)
{
    Equip(Shield);
    const auto& para = ParaOf<TemporaryArmorPara>(Shield);
    std::vector<Entity> zombies;
    for (int index = 0; index < 6; ++index)
        zombies.push_back(Spawn(Shambler, Centre + Vec2(0.3f * index, 0)));
    const Entity human = Spawn(Townsperson, Centre + Vec2(0, 1));
    const Entity outside = Spawn(Shambler, Centre + Vec2(0, para.Radius + 0.5f));
    Arm();
    TapWorld(Centre);
    StepFrames(2);
    EXPECT_EQ(Lost(human), para.Damage);
    EXPECT_FALSE(world.Has<DefenseShield>(outside));
    const DefenseShield& shield = world.Get<DefenseShield>(zombies[0]);
    // Two growth steps on top of the base belong to the crowd spawned above. Whoever adds or moves
    // units there has to work out the factor again.
    EXPECT_FLOAT_EQ(shield.CurrentHpProportion,
                    para.BaseAddDefenseHpProportion + 2 * para.EnemyNumberEffectAddHpProportion);
    EXPECT_EQ(shield.MaxHpProportion, para.MaxDefenseHpProportion);

    // A hit larger than what is left is swallowed whole and breaks the shield.
    world.Append(zombies[0], DamageEvent{.Damage = 100});
    world.Append(zombies[0], DamageEvent{.Damage = 400});
    world.Append(zombies[0], DamageEvent{.Damage = 50});
    // The three hits are queued before any frame runs, 550 points in all, and cost the zombie only
    // 100.
    StepFrames(2);
    EXPECT_EQ(Lost(zombies[0]), 100);
    EXPECT_TRUE(world.Get<DefenseShield>(zombies[0]).IsProportionZero);
}

// The first tap picks and freezes, the second names the destination. The units fade out and in
// over DeliveryTime, and the cool-down counts from the second tap.
TEST_F(SkillCast, DeliveryFreezesThePickedAndFadesThemOverToTheSecondTap)
{
    Equip(Delivery);
    const auto& para = ParaOf<DeliveryPara>(Delivery);
    const Entity zombie = Spawn(Shambler, Centre);
    const Entity bramble = Spawn(Bramble, Centre + Vec2(1, 0));
    const Entity human = Spawn(Townsperson, Centre + Vec2(0, 1));
    Arm();
    TapWorld(Centre);
    EXPECT_TRUE(IsStunned(zombie));
    EXPECT_TRUE(world.Has<FinishReadyDeliveryState>(zombie));
    EXPECT_FALSE(world.Has<StartReadyDeliveryState>(human));

    const Vec2 destination = Centre + Vec2(-4, 2);
    TapWorld(destination);
    // Halfway through, the zombie is expected at about half opacity; a tenth of a second after the
    // end it is opaque again, at its destination and free to move.
    StepSeconds(para.DeliveryTime / 2);
    EXPECT_NEAR(world.Get<SpriteColor>(zombie).Value.a, 0.5f, 0.1f);
    StepSeconds(para.DeliveryTime / 2 + 0.1f);
    EXPECT_LT(glm::distance(PositionOf(zombie), destination), 0.5f);
    EXPECT_EQ(world.Get<SpriteColor>(zombie).Value, Vec4(1));
    EXPECT_FALSE(IsStunned(zombie));
    EXPECT_LT(glm::distance(PositionOf(bramble), destination), 0.5f);
    // The bramble is stunned by nature, so the end of a delivery must not lift that along with the
    // stun that the skill added.
    EXPECT_TRUE(IsStunned(bramble)) << "a bramble never walks";
    ExpectSpent(Entry(Delivery).ColdDown - para.DeliveryTime - 0.1f);
}

TEST_F(SkillCast, EveryOtherEndOfADeliveryLetsThePickedGoWhereTheyStand)
{
    Equip(Delivery);
    const auto& para = ParaOf<DeliveryPara>(Delivery);
    const Entity zombie = Spawn(Shambler, Centre);
    // Runs one cast up to the pick, ends it in the given way and checks that the zombie is free,
    // unmoved and rid of both delivery states. The ASSERT leaves only this lambda, so the later
    // endings are still tried. A null tip means that no text is checked.
    const auto release = [&](const std::function<void()>& end, const char* tip) {
        Arm();
        TapWorld(Centre);
        ASSERT_TRUE(IsStunned(zombie));
        end();
        if (tip)
            EXPECT_TRUE(Says(tip)) << tip;
        StepFrames(2);
        EXPECT_FALSE(IsStunned(zombie));
        EXPECT_FALSE(world.Has<StartReadyDeliveryState>(zombie) || world.Has<FinishReadyDeliveryState>(zombie));
        EXPECT_EQ(PositionOf(zombie), Centre);
        EXPECT_FALSE(IsArmed());
        // Shortens the cool-down so that the next ending can arm the same button a second later.
        Button().ShowColdDown(0.01f);
        StepSeconds(1);
    };
    // The five endings are a tap seven cells away, a tap on the wall, waiting too long, the cancel
    // button and a refresh of the HUD.
    release([] { TapWorld(Centre + Vec2(0, 7)); }, nullptr);
    release([] { TapWorld({20.5f, 15.5f}); }, "No room here");
    release([&] { StepSeconds(para.WaitSelectTargetPosTime + 0.1f); }, nullptr);
    release([] { Tap("SkillA/Active/Cancel"); }, nullptr);
    release([] { Hud().RefreshSkill(); }, nullptr);
}

TEST_F(SkillCast, TheGhostPoisonsARandomHumanOnReachingItsCell)
{
    Equip(Ghost);
    const auto& para = ParaOf<EntangleResentSoulPara>(Ghost);
    // The only human on the map, which makes the random choice certain.
    const Entity human = Spawn(Townsperson, Centre + Vec2(6, 0));
    Arm();
    TapWorld(Centre);
    ASSERT_EQ(Count<GhostData>(), 1);
    ASSERT_TRUE(StepUntil([&] { return world.Has<Poison>(human); }, 5));
    const Poison& poison = world.Get<Poison>(human);
    // The poison's strength is a share of the 1000 health from Spawn: a proportion of 0.05 would
    // give 50.
    EXPECT_FLOAT_EQ(poison.Atk, para.DamageEnemyHpProportion * 1000);
    EXPECT_EQ(poison.Time, para.DamageContinueTime);
    EXPECT_EQ(Count<GhostData>(), 0);
    EXPECT_FALSE(IsArmed());
    EXPECT_FALSE(IsUsable());
}

TEST_F(SkillCast, RallyIgnoresAWallAndItsFlagGoesWithTheLevel)
{
    Equip(Rally);
    const Entity zombie = Spawn(Shambler, Centre);
    const Entity human = Spawn(Townsperson, Centre + Vec2(1, 0));
    Arm();
    TapWorld(Centre);
    // On a wall the cast goes on and waits for a better tap, unlike a delivery, which ends there.
    TapWorld({20.5f, 15.5f});
    EXPECT_TRUE(IsArmed());
    EXPECT_FALSE(world.Has<ActionTrend>(zombie));

    const Vec2 destination = Centre + Vec2(-5, 3);
    TapWorld(destination);
    ASSERT_TRUE(world.Has<ActionTrend>(zombie));
    EXPECT_EQ(Vec2(world.Get<ActionTrend>(zombie).Value), destination);
    EXPECT_NEAR(world.Get<ActionTrend>(zombie).Time, 60, 0.2f);
    EXPECT_FALSE(world.Has<ActionTrend>(human));
    EXPECT_FALSE(IsArmed());
    ASSERT_TRUE(Shows("Level/Flag"));

    // The exchange clears CurrentMap before the object is destroyed, so the level system isn't
    // left with a pointer to it. The flag hangs below the map and goes with it; the refresh that
    // follows has to cope with that.
    std::exchange(world.System<LevelSystem>().CurrentMap, nullptr)->Destroy();
    Hud().RefreshSkill();
    StepFrames(2);
    EXPECT_FALSE(Shows("Flag"));
}

TEST_F(SkillCast, SharingBloodByTouchEvensOutTheHordeAroundTheTap)
{
    Equip(ShareBlood);
    const Entity strong = Spawn(Shambler, Centre);
    const Entity weak = Spawn(Shambler, Centre + Vec2(1, 0));
    world.Get<HPData>(weak).Hp.CurrentValue = 200;
    Arm();
    TapWorld(Centre);
    // The two have 1000 and 200, so each ends at the mean, 600. Lost counts from 1000 and gives
    // 400 for both, although the weak one has gained 400.
    EXPECT_EQ(Lost(strong), 400);
    EXPECT_EQ(Lost(weak), 400);
    StepSeconds(1.5);
    ExpectSpent(Entry(ShareBlood).ColdDown - 1.5f);
}

} // namespace

namespace {

// A real level of the campaign, left in the middle of a cast.
class SkillInLevel : public GameTest {
protected:
    SkillInLevel() { SkipToLevel(GoalComponent::FirstLevelId); }

    static void TapButton()
    {
        // Layouts are rebuilt first, so that the bounds read next are those of the current layout.
        Rect::RebuildAllLayouts();
        const Vec2 pixel = Game::MainHUD()->SkillA->Button->Object().Require<Rect>().ScreenBounds().Center();
        Input::FeedTouchDown(0, pixel);
        StepFrames();
        Input::FeedTouchUp(0, pixel);
        StepFrames(3);
    }

    // The walkable cell nearest to the middle of the view.
    static Vec2 OpenGround(Vec2 offset = {})
    {
        const auto& grid = MapSystem::PathFindingGrid;
        const Int2 middle = grid.GetXY(Camera::Main().Position + offset);
        // Searches in growing squares, from the middle cell itself to nine cells away. Nearest
        // therefore means the smallest square, not the shortest straight line. Cells off the grid
        // are skipped before they are read, and if nothing is walkable the camera's own position
        // is returned.
        for (int ring = 0; ring < 10; ++ring) {
            for (int dx = -ring; dx <= ring; ++dx) {
                for (int dy = -ring; dy <= ring; ++dy) {
                    const Int2 cell = middle + Int2(dx, dy);
                    if (grid.Contains(cell) && grid.GetGridObject(cell).IsWalkable)
                        return grid.GetCellCenter(cell);
                }
            }
        }
        return Camera::Main().Position;
    }
};

TEST_F(SkillInLevel, TheLevelsEndCutsEveryCastShortAndLeavesTheButtonFree)
{
    const LevelDataConfig& level = *Game::Goal->LevelDataConfig;
    auto& levels = BattleWorld().System<LevelSystem>();
    for (const SkillId id : {Thunder, Delivery, Rally, Fanatic, ShareBlood}) {
        SCOPED_TRACE(id);
        // Each round ends the level, so from the second round on it has to be started again before
        // a skill can be cast.
        if (!CenterControlComponent::IsLevelStart) {
            levels.StartLevel(level, {}, "normal");
            ASSERT_TRUE(StepUntil([] { return CenterControlComponent::IsLevelStart; }));
        }
        Player().CharacterSkills[id] = {id, 1};
        Player().EquipCharacterSkill = {.SkillA = id, .SkillB = -1};
        Game::MainHUD()->RefreshSkill();
        StepSeconds(1.2);
        const Vec2 here = OpenGround();
        const Entity zombie = UnitFactory::SpawnUnitEntity(Constant::PlayerZombieTeamId, Shambler, {here, 0});
        StepFrames(2);
        TapButton();
        ASSERT_TRUE(Game::MainHUD()->SkillA->SkillLogic());
        TapWorld(here);
        // Rally needs its second tap to plant the flag that is looked for afterwards. Delivery
        // stops after the first, so the level ends while the zombie is still frozen.
        if (id == Rally)
            TapWorld(OpenGround({-3, 2}));
        if (id == Delivery)
            EXPECT_TRUE(BattleWorld().Has<Dizziness>(zombie));

        Game::Goal->EndLevel();
        StepSeconds(3);
        CharacterSkillButton& button = *Game::MainHUD()->SkillA;
        EXPECT_FALSE(button.IsOn());
        EXPECT_FALSE(button.SkillLogic());
        // Counts over the whole world, so no unit at all may be left stunned by a cast that was
        // cut short.
        EXPECT_EQ(BattleWorld().Query<>().All<Dizziness>().Count(), 0);
        EXPECT_FALSE(SceneObject::FindAnywhere("Flag"));
        StepSeconds(6);
        EXPECT_TRUE(button.Button->IsInteractable());
    }
}

} // namespace
