/*
 * Puts towers next to enemies and checks what their attacks, status effects, upgrades, buffs and
 * abilities do. The parameterised tests hold each listed type to the same promises, while the
 * others look into single mechanisms such as beams, links, orbs or arrows. Typically a tower is
 * built, an enemy spawned at a set distance and time stepped, and the verdict comes from the
 * shared hits list or the enemy's state. As both hits and pooled bodies outlast one measurement,
 * tests that measure again first clear the list and kill the enemy.
 */
#include "battle/enemies/effect_modifiers.h"
#include "battle/enemies/status/status_effect.h"
#include "battle/enemies/status/status_effect_handler.h"
#include "battle/towers/beams/laser.h"
#include "battle/towers/kinds/attack_strategies.h"
#include "battle/towers/kinds/shotgun_tower.h"
#include "battle/towers/placement/grid_manager.h"
#include "battle/towers/projectiles/projectile.h"
#include "battle/towers/tower_ability.h"
#include "battle/towers/tower_buffs.h"
#include "battle/towers/tower_status_effects.h"
#include "battle/towers/tower_test.h"
#include "core/resources/resource_manager.h"
#include "core/upgrades/upgrade_service.h"

namespace orsk {
namespace {

class EveryTower : public TowerTest, public testing::WithParamInterface<std::string> {
protected:
    /// Its weakest hit on an enemy that stands still, and how much it slows it. A burn is put out before it ticks, as
    /// an arrow's burn is only as strong as its effect, whatever the tower's level.
    float Strength(const Tower& tower) {
        hits.clear();
        EnemyMotor& enemy = SpawnStanding(tower, 6);
        StepUntil(
            [&] {
                enemy.statusEffectHandler->RemoveEffect(StatusEffectType::Burn);
                return hits.size() >= 4;
            },
            10);
        // Taking the weakest hit keeps criticals out of the comparison. Slowness counts only on
        // top of a hit, so a tower without hits scores 0. Fewer than four hits will do if the 10
        // seconds run out.
        const float strength = hits.empty() ? 0 : std::ranges::min(hits) + enemy.speedModifier->SlownessRatio();
        enemy.Death();
        Advance(2.5f);
        return strength;
    }
};

TEST_P(EveryTower, HitsAnEnemyThatWalksPastNearOrAtTheEdgeOfItsRange) {
    Tower& tower = Build(GetParam());
    Advance(3);
    for (const float offset : {3.f, tower.Stats.Range - 1}) {
        // The tower waits far off while the enemy gets going, so that the attack begins on a
        // walking enemy.
        tower.object.SetPosition({0, 0, 500});
        EnemyMotor& enemy = SpawnWalker();
        Advance(3.5f);
        const Vec3 heading = enemy.GetCurrentVelocity().Normalized();
        // Stands 3 ahead of the enemy and offset to its side. For an enemy at the origin heading
        // along z that is {offset, 0, 3}, so if it walks straight on, it comes as near as offset;
        // with a range of 10, the second round passes at 9.
        tower.object.SetPosition(enemy.Position() + heading * 3 + Cross(Vec3::Up, heading) * offset);
        hits.clear();
        EXPECT_TRUE(StepUntil([&] { return !hits.empty(); }, 4)) << offset << " from the road";
        enemy.Death();
    }
}

TEST_P(EveryTower, GrowsStrongerInTheCollectionAndByACard) {
    Tower& first = Build(GetParam());
    const std::string id = first.towerID;
    const float asFound = Strength(first);
    first.DestroyTower();

    ResourceManager& wallet = *ResourceManager::Instance();
    for (const std::string& price : {std::string("Gold"), ScrollResourceID(id, EntityType::Tower)}) {
        wallet.Earn(wallet.GetByID(price), 100'000);
    }
    for (int level = 0; level < 3; ++level) {
        ASSERT_EQ(UpgradeService().TryUpgradeInstance(id, EntityType::Tower), UpgradeResult::Success);
    }
    // Levels gained in the collection are checked on a tower built afterwards, the card on the one
    // already standing.
    const Tower& second = Build(GetParam());
    const float upgraded = Strength(second);
    EXPECT_GT(upgraded, asFound);

    TakeUpgradeCard(id);
    EXPECT_GT(Strength(second), upgraded);
}

TEST_P(EveryTower, UsesItsAbilityOnceUnlockedAlsoWhenBuiltLater) {
    Tower& first = Build(GetParam());
    EXPECT_FALSE(first.Get<TowerAbilityComponent>()->IsUnlocked());
    // The card is used while the first tower stands, yet the unlock has to hold for towers built
    // later.
    Tower::FindUpgradeCardForTower(first.towerID)->ActivateTowerAbility();
    EXPECT_TRUE(first.Get<TowerAbilityComponent>()->IsUnlocked());
    first.DestroyTower();

    // Without its weapon, only the ability is left to hurt, stun or empower.
    const Tower& later = Build(GetParam());
    later.AttackController->SetEnabled(false);
    later.Get<TowerWeapon>()->SetEnabled(false);
    later.Get<TowerWeapon>()->StopAllRoutines();
    const EnemyMotor& enemy = SpawnStanding(later, 5);
    EXPECT_TRUE(
        StepUntil([&] { return !hits.empty() || enemy.isStunned || later.combatStats->GetDamageMultiplier() > 1; }, 5));
}

// Each type becomes part of a test's name, for which GoogleTest accepts only letters, digits and
// underscores, and no duplicates.
INSTANTIATE_TEST_SUITE_P(Towers, EveryTower,
                         testing::Values("Archer", "ArcherBurn", "Bomber", "BomberFreeze", "Magic", "MagicWeak", "Slow",
                                         "Fire", "TeslaTower", "OrbTower", "HammerTower", "WellTower", "DragonTower"),
                         [](const auto& row) { return row.param; });

TEST_F(TowerTest, HitsLeaveTheStatusEffectOfTheirTower) {
    for (const auto& [type, effect] : {std::pair{"BomberFreeze", StatusEffectType::Freeze},
                                       {"MagicWeak", StatusEffectType::Weak},
                                       {"Fire", StatusEffectType::Burn},
                                       {"WellTower", StatusEffectType::Mark}}) {
        Tower& tower = Build(type);
        EnemyMotor& enemy = SpawnStanding(tower, 6);
        EXPECT_TRUE(StepUntil([&] { return enemy.statusEffectHandler->HasEffect(effect); }, 4)) << type;
        enemy.Death();
        // Otherwise this tower could still hit the next row's enemy.
        tower.DestroyTower();
    }
}

TEST_F(TowerTest, ArrowsLeaveWhatTheirChancesSayAndABurnHurtsAsItsEffectDoes) {
    using enum StatusEffectType;
    const auto& burn = Assets::Get<BurnStatusEffectSO>("Burn");
    struct Row {
        const char* type;
        /// By 1, as a hero's passive raises it for the towers near the hero.
        StatusEffectType raised;
        StatusEffectType left;
    };
    for (const auto& [type, raised, left] : {Row{"ArcherBurn", None, Burn},
                                             {"Archer", Burn, Burn},
                                             {"Archer", Electric, Electric},
                                             {"Archer", None, None}}) {
        SCOPED_TRACE(Format("{0} raised {1}", type, raised));
        Tower& tower = Build(type);
        if (raised != None) {
            // Raised by 1, the chance becomes a certainty, so the wait below does not hang on
            // luck.
            tower.BuffHandler->ApplyStatusEffectChanceBuff(1, raised);
        }
        EnemyMotor& enemy = SpawnStanding(tower, 6);
        const StatusEffectHandler& effects = *enemy.statusEffectHandler;
        if (left == None) {
            ASSERT_TRUE(StepUntil([&] { return hits.size() >= 4; }, 8));
            EXPECT_TRUE(std::ranges::none_of(TowerStatusEffects::HitStatuses,
                                             [&](StatusEffectType kind) { return effects.HasEffect(kind); }));
        } else {
            EXPECT_TRUE(StepUntil([&] { return effects.HasEffect(left, false, true); }, 4));
        }
        if (left == Burn) {
            hits.clear();
            // Two and a half intervals hold at least two ticks whatever the phase. Arrows may land
            // meanwhile, so ticks are picked out by their exact damage.
            Advance(2.5f * burn.tickInterval);
            EXPECT_GE(std::ranges::count(hits, burn.tickDamage), 2);
        }
        enemy.Death();
        tower.DestroyTower();
        hits.clear();
    }
}

TEST_F(TowerTest, AMarkIsSeenToEndWithItsTower) {
    Tower& tower = Build("WellTower");
    StatusEffectHandler& effects = *SpawnStanding(tower, 6).statusEffectHandler;
    ASSERT_TRUE(StepUntil([&] { return effects.HasEffect(StatusEffectType::Mark); }));
    Advance(0.2f);
    bool told = false;
    // Added after the mark is in place, so that its arrival is not what sets told.
    effects.OnChanged.Add(*this, [&] { told = true; });
    tower.DestroyTower();
    Step(2);
    EXPECT_TRUE(told && !effects.HasEffect(StatusEffectType::Mark));
}

TEST_F(TowerTest, AnArcherCritsByItsChanceForFourTimesItsDamage) {
    const Tower& tower = Build("Archer");
    SpawnStanding(tower, 8);
    ASSERT_TRUE(StepUntil([&] { return hits.size() == 100; }, 120));
    const auto crits = std::ranges::count(hits, 4 * tower.Stats.Damage);
    // Twenty in a hundred is a chance of one in five, with a standard deviation of 4, so the
    // margin of 10 leaves room for luck. Every other hit has to be exactly the plain damage.
    EXPECT_NEAR(double(crits), 20, 10);
    EXPECT_EQ(std::ranges::count(hits, tower.Stats.Damage), 100 - crits);
}

TEST_F(TowerTest, TheBeamRampsUpAndStartsOverOnTheNextEnemyAtOnce) {
    const Tower& tower = Build("Magic");
    EnemyMotor& first = SpawnStanding(tower, 5);
    EnemyMotor& second = SpawnStanding(tower, 7);
    SpawnStanding(tower, 9);
    ASSERT_TRUE(StepUntil([&] { return hits.size() == 7; }));
    const float least = tower.GetEffectiveStat(StatType::InitDamage, 0);
    const float most = tower.GetEffectiveStat(StatType::MaxDamage, 0);
    for (int hit = 0; hit < 7; ++hit) {
        // The ramp is complete at the sixth hit: with least 2 and most 12 the hits would be 2, 4,
        // 6, 8, 10, 12 and 12. The cast keeps hit / 5 from being cut to a whole number.
        EXPECT_FLOAT_EQ(hits[hit], Lerp(least, most, Min(float(hit) / 5, 1)));
    }

    // One enemy dies and the next is moved out of range, so the beam changes target twice. Each
    // change has to bring a first hit at the least damage within three steps.
    hits.clear();
    first.Death();
    Step(3);
    second.object.Translate(Vec3::Right * 30);
    Step(3);
    EXPECT_EQ(hits, (std::vector<float>{least, least}));

    Time::SetScale(3);
    LaserScript& laser = *tower.object.GetInChildren<LaserScript>();
    // The beam must not blink at triple speed, whereas the stun below has to put it out.
    EXPECT_FALSE(StepUntil([&] { return !laser.IsShown() || laser.Ornaments().EmittingCount() == 0; }, 1));
    tower.StunModifier->ApplyStun(5);
    EXPECT_TRUE(StepUntil([&] { return !laser.IsShown(); }, 0.5f));
}

TEST_F(TowerTest, ADamageBuffReachesTheTowersThatReadTheirOwnStats) {
    for (const char* kind : {"HammerTower", "Magic"}) {
        SCOPED_TRACE(kind);
        Tower& tower = Build(kind);
        const auto firstHit = [&] {
            hits.clear();
            EnemyMotor& enemy = SpawnStanding(tower, 4);
            EXPECT_TRUE(StepUntil([&] { return !hits.empty(); }, 5));
            enemy.Death();
            Advance(1);
            return hits.at(0);
        };
        const float plain = firstHit();
        // The buff equals the tower's own Damage, so the first hit has to double. First hits are
        // compared because the beam's later ones ramp up.
        tower.BuffHandler->ApplyBuff(TowerBuffType::Damage, tower.Stats.Damage, 60);
        EXPECT_FLOAT_EQ(firstHit(), 2 * plain);
        tower.DestroyTower();
    }
}

TEST_F(TowerTest, LightningLinksTheNearestFourAndFollowsTheTowersDamage) {
    const Tower& tower = Build("TeslaTower");
    tower.BuffHandler->ApplyBuff(TowerBuffType::Damage, 5, 60);
    tower.combatStats->ModifyBaseDamage(-2);
    std::vector<EnemyMotor*> enemies;
    for (const float distance : {9.f, 3.f, 7.f, 5.f, 11.f}) {
        enemies.push_back(&SpawnStanding(tower, distance));
    }
    Step(3);
    // The enemies at 3, 5, 7 and 9 are linked, and the one at 11 stays unhurt. ModifyBaseDamage
    // does not show in Stats.Damage, so its 2 is taken off here.
    EXPECT_EQ(hits, std::vector<float>(4, tower.Stats.Damage - 2));
    EXPECT_EQ(enemies.back()->currentHealth, enemies.back()->MaxHealth);

    const auto& launcher = tower.Get<TeslaTower>()->launcher;
    EXPECT_EQ(launcher.CalculateDamageTickRate(), launcher.GetDefinitionFireRate());

    // The death of the enemy at 3 frees a link, and within a step the one at 11 takes it, as the
    // last of the four targets.
    enemies[1]->Death();
    Step();
    EXPECT_EQ(launcher.CurrentTargets().back().Get(), &enemies.back()->object);
    EXPECT_EQ(tower.object.GetAllInChildren<LaserScript>().Count(), 4);
}

TEST_F(TowerTest, ABeamLetsGoOfALifeThatEndsThoughTheBodyIsBackAtOnce) {
    // The pool hands out the body that it took last, so a kill and a spawn in one frame bring it back where it stood.
    const Tower& spire = Build("Magic");
    EnemyMotor& enemy = SpawnStanding(spire, 5);
    ASSERT_TRUE(StepUntil([&] { return hits.size() == 7; }));
    const float least = spire.GetEffectiveStat(StatType::InitDamage, 0);
    // Makes sure that the ramp had risen, or the low hit expected below would prove nothing.
    ASSERT_GT(hits.back(), least);
    enemy.Death();
    ASSERT_EQ(&SpawnStanding(spire, 5), &enemy);
    hits.clear();
    ASSERT_TRUE(StepUntil([&] { return !hits.empty(); }, 1));
    EXPECT_FLOAT_EQ(hits.front(), least) << "the new life starts the ramp over";
    enemy.Death();
    spire.object.SetActive(false);

    const Tower& pillar = Build("TeslaTower");
    EnemyMotor& linked = SpawnStanding(pillar, 5);
    const auto& launcher = pillar.Get<TeslaTower>()->launcher;
    ASSERT_TRUE(StepUntil([&] { return launcher.IsActive(); }, 5));
    linked.Death();
    ASSERT_EQ(&SpawnStanding(pillar, 5), &linked);
    // A link is to a life, not to a body: the same object is back, yet the target reads as null
    // before a step has run.
    EXPECT_EQ(launcher.CurrentTargets().front().Get(), nullptr);
    Step();
    EXPECT_EQ(launcher.CurrentTargets().front().Get(), &linked.object) << "linked again, as a new life";
}

TEST_F(TowerTest, CirclingOrbsAreHarmlessAndExplodeOnceReleased) {
    Tower& tower = Build("OrbTower");
    Advance(20);
    ASSERT_EQ(FindAll<Projectile>().Count(), 3);

    // The stun holds the three orbs in orbit while an enemy is set right on one of them.
    tower.StunModifier->ApplyStun(2);
    EnemyMotor& inTheOrbit = SpawnStanding(tower, 0);
    inTheOrbit.object.SetPosition(Find<Projectile>()->Position());
    Advance(1);
    EXPECT_TRUE(hits.empty());
    inTheOrbit.Death();

    SpawnStanding(tower, 8);
    SpawnStanding(tower, 10);
    Advance(3);
    // The stun's last second passes first, then the three orbs go off, each hurting both enemies:
    // 3 x 2 = 6.
    EXPECT_EQ(hits.size(), 6u);

    Advance(0.5f);
    tower.DestroyTower();
    Advance(2);
    EXPECT_TRUE(FindAll<Projectile>().IsEmpty());
}

TEST_F(TowerTest, AFlamesKillingHitDoesNotBurnTheEnemysNextLife) {
    const Tower& tower = Build("Fire");
    const EnemyMotor& enemy = SpawnStanding(tower, 4, 1);
    // The enemy can still be read after its death because the body is pooled; a burn added by the
    // killing hit would be found on it.
    ASSERT_TRUE(StepUntil([&] { return !enemy.IsInPlay(); }, 2));
    EXPECT_FALSE(enemy.statusEffectHandler->HasEffect(StatusEffectType::Burn));
}

TEST_F(TowerTest, AnAttackCalledByHandIsAVolleyOfEveryLauncherGained) {
    Tower& tower = Build("Archer");
    tower.AttackController->SetEnabled(false);
    for (int step = 0; step < 3; ++step) {
        tower.TowerUpgrade->Upgrade();
    }
    EnemyMotor& enemy = SpawnStanding(tower, 4);
    Step();
    // With the controller off, this call accounts for both hits: one has landed after 0.4 seconds,
    // the other launcher's by 1.4.
    tower.InvokeAttack(enemy.object);
    Advance(0.4f);
    EXPECT_EQ(hits.size(), 1u);
    Advance(1);
    EXPECT_EQ(hits.size(), 2u);

    enemy.object.Translate(Vec3::Right * 20);
    tower.Targeting->ValidateCurrentTarget();
    EXPECT_FALSE(tower.Targeting->CurrentTarget);
}

TEST_F(TowerTest, BeamsThatAreFiredOrStoppedByHandEnd) {
    const Tower& spire = Build("Magic");
    spire.AttackController->SetEnabled(false);
    EnemyMotor& enemy = SpawnStanding(spire, 4);
    BeamLauncher& beam = spire.Get<MagicTower>()->GetActiveBeamLauncher();
    beam.FireOnce(0.5f);
    // The second shot takes over from the first, so the line ends at the fixed point, and the two
    // together leave one hit.
    beam.FireOnceAtFixedPoint(Vec3::One, 0.3f);
    Step();
    EXPECT_EQ(spire.object.GetInChildren<LaserScript>()->Points().back(), Vec3::One);
    Advance(2);
    EXPECT_EQ(hits.size(), 1u);

    const Tower& pillar = Build("TeslaTower");
    enemy.object.SetPosition(pillar.Position() + Vec3::Right * 4);
    Advance(1.5f);
    ITowerAttackStrategy& strategy = *pillar.AttackController->AttackStrategy;
    EXPECT_EQ(strategy.PrintDebugKey(), "TeslaAttack");
    // A beam has to be there first, or its absence after StopAttack would mean nothing. It must be
    // gone without a step in between.
    ASSERT_TRUE(pillar.object.GetInChildren<LaserScript>());
    strategy.StopAttack();
    EXPECT_FALSE(pillar.object.GetInChildren<LaserScript>());
}

TEST_F(TowerTest, AnAbilityKeepsItsPaceAndMayFallOnTheRoad) {
    struct Recorder final : AbilityStrategySO {
        std::vector<Vec3> places;
        void ExecuteAbility(Object& anchor) override { places.push_back(anchor.Position()); }
    };
    const Tower& tower = Build("Archer");
    auto& ability = *tower.Get<TowerAbilityComponent>();
    Recorder recorder;
    ability.towerAbilitySO->abilityStrategySO = recorder;
    ability.HasAbilityExecutedInRandom = true;
    // Selecting the card twice must not start a second cycle. With a cooldown of 10 and a ready
    // delay of 1, one use is expected by 10.9 seconds and the second by 11.2.
    ability.OnTowerAbilityCardSelected();
    ability.OnTowerAbilityCardSelected();
    SpawnStanding(tower, 5);
    Advance(ability.Cooldown + ability.ReadyDelay - 0.1f);
    ASSERT_EQ(recorder.places.size(), 1u);
    Advance(0.3f);
    EXPECT_EQ(recorder.places.size(), 2u);
    const GridManager& grid = *GridManager::Instance();
    EXPECT_EQ(grid.GetCellType(grid.WorldToGrid(recorder.places.front())), GridManager::CellType::Path);
}

TEST_F(TowerTest, AFixedTurretSlowsWithoutHurting) {
    // Instantiated straight from its template instead of built on a node, the turret has to find
    // its target without a placement.
    const Object& turret = Instantiate(Assets::Get<ShotgunTowerTemplate>("ShotgunTower"));
    const EnemyMotor& enemy = SpawnStanding(*turret.Get<ShotgunTower>(), 7);
    EXPECT_TRUE(StepUntil([&] { return enemy.speedModifier->SlownessRatio() > 0; }, 3));
    EXPECT_TRUE(hits.empty());
}

} // namespace
} // namespace orsk
