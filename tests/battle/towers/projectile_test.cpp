/*
 * Fires the projectiles of several towers at standing enemies, mostly without the towers
 * themselves, and checks both the damage and the return to the pool. Take hands out a shot worth
 * 10 damage, and what lands gathers in the shared hits list. Since enemies and shots are reused,
 * some checks compare addresses to prove that the same object came back.
 */
#include "battle/enemies/effect_modifiers.h"
#include "battle/towers/kinds/orb_tower.h"
#include "battle/towers/kinds/shotgun_tower.h"
#include "battle/towers/projectiles/bombs.h"
#include "battle/towers/projectiles/magic_projectile.h"
#include "battle/towers/projectiles/projectile.h"
#include "battle/towers/tower_test.h"
#include "core/pools/object_pool_manager.h"

namespace orsk {
namespace {

class ProjectileTest : public TowerTest {
protected:
    const Component& Origin() const { return Builder(); }
    Projectile& Take(const Template& prefab) { return TakeProjectile(prefab, Origin().object, 10, Vec3::Up * 4); }
    Projectile& Take(std::string_view name) { return Take(Assets::Get<ProjectileTemplate>(name)); }
};

TEST_F(ProjectileTest, EveryWayOfFlyingHitsOnceAndEndsInThePool) {
    auto& lob = Assets::Create<ProjectileTemplate>("Lob");
    lob.model = Assets::Get<ProjectileTemplate>("TowerArrow").model;
    lob.homingTurnSpeed = 8;
    Object& enemy = SpawnStanding(Origin(), 12).object;
    const std::function<void()> shots[] = {
        [&] { Take("HealArrow").SetTarget(&enemy); },
        [&] { Take("SpeedArrow").SetTarget(&enemy); },
        [&] { Take(lob).SetTarget(&enemy); },
        [&] { Take("DragonFire").LaunchParabola(enemy, 90, 1); },
        [&] { Take("TowerRocket").StartCurvedApproach(&enemy, 2, false); },
        [&] { Take("TowerRocket").StartCurvedApproach(&enemy, 2, true); },
    };
    for (const auto& shoot : shots) {
        // One enemy serves all the shots, so the list is emptied before each. Exactly one entry of
        // 10 means that the shot neither missed nor struck twice.
        hits.clear();
        shoot();
        Advance(4);
        EXPECT_EQ(hits, std::vector<float>{10}) << "shot " << &shoot - shots;
        EXPECT_TRUE(FindAll<Projectile>().IsEmpty());
    }
}

TEST_F(ProjectileTest, AShotNeitherFollowsAnEnemyIntoItsNextLifeNorOutlastsItsReturn) {
    EnemyMotor& enemy = SpawnStanding(Origin(), 12);
    Take("TowerRocket").StartCurvedApproach(&enemy.object, 2, true);
    Projectile& shell = Take("DragonFire");
    Object& pellet = ObjectPoolManager::Instance()->GetObject(
        *Assets::Get<ShotgunTowerTemplate>("ShotgunTower").slowProjectilePrefab, {-9, 0, 0});
    pellet.Get<SlowProjectile>()->SetTarget(enemy.object);
    pellet.Get<SlowProjectile>()->enemyLayer = Layer::Enemy;
    shell.LaunchParabola(enemy.object, 30, 1);
    Advance(0.5f);
    // The shell is taken back in mid-flight, and the enemy dies and respawns in the same body
    // while the others are still out. Neither rocket nor pellet may reach the new life, and the
    // shell may not land after its return.
    shell.ReturnToPool();
    enemy.Death();
    ASSERT_EQ(&SpawnStanding(Origin(), 18), &enemy);
    // Slowness is watched as well, since a slowing pellet can strike without adding to hits.
    EXPECT_FALSE(StepUntil([&] { return !hits.empty() || enemy.speedModifier->SlownessRatio() > 0; }, 4));
}

TEST_F(ProjectileTest, ABombHurtsLessTowardsTheEdgeOfItsBlast) {
    for (const float distance : {0.f, 2.5f, 5.5f, 8.f}) {
        SpawnStanding(Origin(), distance);
    }
    Bomb& bomb = *ObjectPoolManager::Instance()->GetObject(Assets::Get<BombTemplate>("TowerBomb"), {}).Get<Bomb>();
    bomb.maxDamageAmount = 20;
    bomb.minDamageAmount = 10;
    bomb.Explode();
    bomb.Explode();
    // The enemies at 0, 2.5 and 5.5 take 20, 15 and 10, and the one at 8 is out of reach. Three
    // entries also show that the second Explode did nothing.
    EXPECT_EQ(hits, (std::vector<float>{20, 15, 10}));

    // The pool gives the burst bomb out again, which is why the old reference can be thrown from
    // the new place.
    ObjectPoolManager::Instance()->GetObject(Assets::Get<BombTemplate>("TowerBomb"), {-30, 5, 0});
    bomb.ThrowBomb(Vec3::Up);
    Advance(2);
    EXPECT_TRUE(bomb.object.IsActive());
    Advance(0.6f);
    EXPECT_FALSE(bomb.object.IsActive()) << "it bursts on the ground";
}

TEST_F(ProjectileTest, OrbsFiredWithNoTargetFlyOffAndComeBackToThePool) {
    Tower& tower = Build("OrbTower");
    auto& shrine = *tower.Get<ChargingHomingTower>();
    // Stops the tower's own charging, so that the three orbs counted come from the call below.
    shrine.StopAllRoutines();
    shrine.FireProjectiles();
    EXPECT_EQ(FindAll<Projectile>().Count(), 3);
    Advance(4.1f);
    EXPECT_TRUE(FindAll<Projectile>().IsEmpty());
    EXPECT_FALSE(FindNamed("DummyTarget"));
}

TEST_F(ProjectileTest, AMagicBoltFliesAheadOnActivationAndIsReused) {
    auto& pool = NewObject("Bolts").Add<ObjectPoolMagic>(Assets::Get<MagicProjectileTemplate>("MagicBolt"), 1);
    SpawnStanding(Origin(), 10);
    Object& bolt = pool.GetObject();
    bolt.SetLocalPose({Vec3::Up, Quat::LookAlong(Vec3::Right)});
    bolt.Get<MagicProjectile>()->damageAmount = 7;
    // Activation launches the bolt, so its pose and damage have to be set before.
    bolt.SetActive(true);
    // While the bolt flies, a pool made for 1 has to supply another; after the hit the first comes
    // out again.
    EXPECT_NE(&pool.GetObject(), &bolt);
    Advance(1);
    EXPECT_EQ(hits, std::vector<float>{7});
    EXPECT_EQ(&pool.GetObject(), &bolt);
}

} // namespace
} // namespace orsk
