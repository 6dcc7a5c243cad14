/*
 * Lays areas, grounds, totems and towers over the hero or over enemies, and compares speed, health
 * and other stats before, during and after. The first fixture covers what an area does to whoever
 * is inside and that it lets go afterwards. The last test runs sixteen sources through one script,
 * with two enemies on the same spot that differ only in their number of colliders, so the plain
 * one is the yardstick for the other.
 */
#include "battle/abilities/area_abilities.h"
#include "battle/abilities/fields.h"
#include "battle/abilities/spells.h"
#include "battle/cards/card_level_test.h"
#include "battle/enemies/enemy_definition.h"
#include "battle/enemies/enemy_motor.h"
#include "battle/hazards/map_areas.h"
#include "battle/towers/tower_test.h"
#include "battle/waves/level_modifier.h"
#include "battle/waves/wave_manager.h"
#include "battle/waves/wave_spawner.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"
#include "widgets/landscape/level_map.h"

namespace orsk {
namespace {

class AreasTest : public CardLevelTest {
protected:
    /// A running level with no tower and no wave.
    void SetUp() override {
        Open("Level_2");
        Hand().DeactivateCards();
        Time::SetScale(1);
    }
    Object& Lay(SpotKind kind, Vec3 position) {
        Object& area = AddArea(SceneRoot(), {kind, position, 8, true});
        // Callers read the effect straight after this returns, so the steps that let it take hold
        // belong here.
        Step(2);
        return area;
    }
    void TakeAway(Object& area) {
        // The area is moved off and stays active, so its effect has to end because the target is
        // no longer inside, not because the area is gone.
        area.Translate({0, 0, 200});
        Step(2);
    }
    static EnemyMotor& Spawn() {
        EnemyMotor& enemy = WaveManager::Instance()->waveSpawner->Spawn(Assets::Get<EnemyInnitDataSO>("Troll"),
                                                                        *LevelModifier::Instance()->paths[0]);
        enemy.SetHealth(100);
        // Half of full health leaves room for a heal as well as a hit to show.
        enemy.currentHealth = 50;
        return enemy;
    }
};

TEST_F(AreasTest, ScaleAStatOfTheHeroWhileItIsInside) {
    // Each row names a hero field by member pointer and the factor expected on it. A cooldown
    // shrinks where the others grow: 1 / 1.5 leaves about two thirds of the time between attacks.
    for (const auto& [kind, stat, factor] : {std::tuple{SpotKind::SpeedArea, &BaseHero::movementSpeed, 1.6f},
                                             {SpotKind::CritChanceArea, &BaseHero::critChance, 3},
                                             {SpotKind::AttackCooldownArea, &BaseHero::attackDuration, 1 / 1.5f}}) {
        const float before = Hero().*stat;
        Object& area = Lay(kind, Hero().Position());
        EXPECT_FLOAT_EQ(Hero().*stat, before * factor) << EnumName(kind);
        TakeAway(area);
        // This compares exactly, unlike the check above: a stat that came back with a rounding
        // remainder would fail.
        EXPECT_EQ(Hero().*stat, before) << EnumName(kind);
    }
}

TEST_F(AreasTest, HurtOrHealTheHeroAtOnceAndThenAtABeat) {
    // The second value is the health change of one beat, negative for harm.
    for (const auto& [kind, beat] : {std::pair{SpotKind::TrapArea, -10.f},
                                     {SpotKind::DamageArea, -10},
                                     {SpotKind::HeroDamageTower, -8},
                                     {SpotKind::HealArea, 12}}) {
        Hero().SetCurrentHealth(100);
        Object& area = Lay(kind, Hero().Position());
        // Only the two steps inside Lay have passed, so the first beat has to come on entry and
        // not after a full interval.
        EXPECT_NEAR(Hero().currentHealth, 100 + beat, 0.5f) << EnumName(kind);
        // This leaves time for one more beat, and the two seconds after the area has gone must add
        // none. For TrapArea health goes 100, 90, 80; a beat that ran on would bring it to 70.
        Advance(1.7f);
        TakeAway(area);
        Advance(2);
        EXPECT_NEAR(Hero().currentHealth, 100 + 2 * beat, 0.5f) << EnumName(kind);
    }
}

TEST_F(AreasTest, ActOnTheEnemiesInside) {
    const auto strength = [](const char* name) { return Assets::Get<AreaDefinition>(name).strength; };
    // Each row holds the health and the speed factor expected from a start of 50 health. The
    // amounts are read from the area's own asset, so retuning an asset does not break the test.
    for (const auto& [kind, health, pace] :
         {std::tuple{SpotKind::EnemyDamageArea, 50 - strength("EnemyDamageArea"), 1.f},
          {SpotKind::EnemyHitObject, 50 - strength("EnemyHitObject"), 1},
          {SpotKind::EnemyHealArea, 50 + strength("EnemyHealArea"), 1},
          {SpotKind::EnemySlowArea, 50, strength("EnemySlowArea")},
          {SpotKind::EnemySpeedArea, 50, strength("EnemySpeedArea")}}) {
        EnemyMotor& enemy = Spawn();
        const float speed = enemy.GetMovementSpeed();
        Object& area = Lay(kind, enemy.Position());
        Advance(1.2f);
        EXPECT_FLOAT_EQ(enemy.GetMovementSpeed(), speed * pace) << EnumName(kind);
        // Here the area ends by being switched off where it lies, with the enemy possibly still
        // inside, which is a different way out from being moved.
        area.SetActive(false);
        Advance(1.2f);
        // Health is read only after the area has been off for 1.2 seconds, so one beat is expected
        // in all and a beat that outlived the area would show.
        EXPECT_FLOAT_EQ(enemy.currentHealth, health) << EnumName(kind);
        EXPECT_NEAR(enemy.GetMovementSpeed(), speed, speed * 0.1f) << EnumName(kind);
        enemy.Death();
    }
}

TEST_F(AreasTest, ForgetAnEnemyThatDiesInsideAndIsUsedAgain) {
    EnemyMotor& enemy = Spawn();
    Object& area = Lay(SpotKind::EnemyDamageArea, enemy.Position());
    enemy.Death();
    // The area is far off before the second spawn. A loss from 50 would therefore mean that it
    // still held the enemy that died inside and went on hurting it in its next life.
    TakeAway(area);
    const EnemyMotor& next = Spawn();
    Advance(2);
    EXPECT_EQ(next.currentHealth, 50);
}

using AreaKindsTest = TowerTest;

// Each row is laid over two trolls on one spot, one with a single collider and one with three.
// Speed, hits and health must stay equal while one extra collider leaves and returns, and speed
// must match again when both trolls leave and return. An effect applied per collider, or ended by
// the first collider to leave, would set the two apart.
TEST_F(AreaKindsTest, ActOnceOnAnEnemyHoweverManyCollidersItHasUntilTheLastOfThemLeaves) {
    struct Row {
        std::string kind;
        /// Puts it to work at a place, and gives back what takes it away again.
        std::function<std::function<void()>(Vec3)> lay;
        /// Speed is seen only on enemies that walk.
        bool walking = false;
        /// Its slow lasts only while the enemy is inside, and gives back the speed that the enemy came with.
        bool slowsWhileInside = false;
    };
    const auto spot = [](SpotKind kind) {
        return [kind](Vec3 at) {
            // The capture's initializer runs when this inner function is made, so the area is laid
            // as soon as lay is called. Calling the result later destroys it, and that may be done
            // once only. The helpers below work the same way.
            return std::function([&laid = AddArea(SceneRoot(), {kind, at, 8, true})] { laid.Destroy(); });
        };
    };
    const auto made = [](const char* name) {
        return [name](Vec3 at) {
            return std::function([&laid = Instantiate(Assets::Get<Template>(name), at)] { laid.Destroy(); });
        };
    };
    // As the Blizzard and the tree tower's ability lay them.
    const auto zone = [](const Template& ground, float radius, float slowRatio, float duration) {
        return [&ground, radius, slowRatio, duration](Vec3 at) {
            return std::function(
                [&laid = SlowZoneArea::Place(ground, at, radius, slowRatio, duration)] { laid.Destroy(); });
        };
    };
    const auto& blizzard = Assets::Get<SpellSlowZoneSO>("Blizzard");
    const auto& growth = Assets::Get<SlowExplosionSO>("WildGrowth");
    const auto tower = [this](const char* type) {
        return [this, type](Vec3 at) {
            Tower& built = Build(type);
            // The tower stands four units to the side of the enemies instead of on top of them.
            built.object.SetPosition(at + Vec3::Right * 4);
            return std::function([&built] { built.DestroyTower(); });
        };
    };
    const auto spawn = [](const char* kind) -> EnemyMotor& {
        return WaveManager::Instance()->waveSpawner->Spawn(Assets::Get<EnemyInnitDataSO>(kind),
                                                           *LevelModifier::Instance()->paths.front());
    };
    const auto healer = [&](Vec3 at) {
        EnemyMotor& shaman = spawn("Shaman");
        // The shaman is held still, so that it does not walk away from the two it is to heal.
        shaman.ScaleSpeed(0);
        shaman.object.SetPosition(at);
        return std::function([&shaman] { shaman.Death(); });
    };
    // Flags left out are false: the first after the function is walking, the second
    // slowsWhileInside.
    const Row rows[] = {
        {"EnemyDamageArea", spot(SpotKind::EnemyDamageArea)},
        {"EnemyHitObject", spot(SpotKind::EnemyHitObject)},
        {"EnemyHealArea", spot(SpotKind::EnemyHealArea)},
        {"EnemySlowArea", spot(SpotKind::EnemySlowArea), true},
        {"EnemySpeedArea", spot(SpotKind::EnemySpeedArea), true},
        {"BurningGround", made("BurningGround")},
        {"HealTotem", made("HealTotem")},
        {"SpeedTotem", made("SpeedTotem"), true},
        {"StormPatch", made("StormPatch")},
        {"BlizzardGround", zone(*blizzard.slowZonePrefab, blizzard.radius, blizzard.slowAmount, blizzard.duration),
         true, true},
        {"Thicket", zone(*growth.slowZonePrefab, growth.radius, growth.slowAmount, growth.duration), true, true},
        {"Shaman", healer},
        {"Bomber", tower("Bomber")},
        {"Fire", tower("Fire")},
        {"HammerTower", tower("HammerTower")},
        {"TeslaTower", tower("TeslaTower")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        EnemyMotor& plain = spawn("Troll");
        EnemyMotor& many = spawn("Troll");
        std::map<const EnemyMotor*, int> struck;
        for (EnemyMotor* each : {&plain, &many}) {
            // Plenty of health on both sides of the current value lets blows and heals add up
            // without killing a troll or filling it up.
            each->SetHealth(1e5f);
            each->currentHealth = 5e4f;
            // Trolls stand still unless the row is about speed, because a scale of zero would hide
            // any change of pace.
            each->ScaleSpeed(row.walking ? 1 : 0);
            // Both go to the same point, so whatever is laid there reaches them alike.
            each->object.SetPosition(plain.Position());
            each->OnTakeDamage.Add(*this,
                                   [&struck, each](float, DamageType, StatusEffectType, bool) { ++struck[each]; });
        }
        // Taken after the scaling and before anything is laid, this is the full speed that later
        // checks compare with.
        const float speed = plain.GetMovementSpeed();
        const float radius = many.Get<SphereCollider>()->Radius();
        std::vector<Ref<SphereCollider>> more;
        // The two extra spheres overlap each other and lie 0.2 to either side, so the troll now
        // enters and leaves with three colliders.
        for (const float side : {-0.2f, 0.2f}) {
            more.emplace_back(many.object.Add<SphereCollider>(radius, Vec3{side, radius, 0}));
        }

        const std::function<void()> takeAway = row.lay(plain.Position());
        Advance(1.6f);
        // Pace is sampled after 1.6 seconds and the hits and health after 2.5, so an effect may
        // show itself in either way.
        const bool paced = plain.GetMovementSpeed() != speed;
        EXPECT_FLOAT_EQ(many.GetMovementSpeed(), plain.GetMovementSpeed());
        Advance(0.9f);
        // Without this check a row that does nothing would pass, since two untouched trolls are
        // equal too.
        EXPECT_TRUE(paced || struck[&plain] > 0 || plain.currentHealth != 5e4f) << "it did nothing";
        EXPECT_EQ(struck[&many], struck[&plain]);
        EXPECT_FLOAT_EQ(many.currentHealth, plain.currentHealth);

        // One collider goes out and comes back while the others stay: the enemy has not left.
        for (const float reach : {200.f, 0.f}) {
            more.front()->SetCenter({-0.2f, radius, reach});
            Step(2);
            EXPECT_FLOAT_EQ(many.GetMovementSpeed(), plain.GetMovementSpeed()) << "one collider at " << reach;
        }
        // The hits are compared again because one collider's return must not count as a fresh
        // entry and strike the troll once more.
        EXPECT_EQ(struck[&many], struck[&plain]);
        // The whole of it goes, and comes back.
        const Vec3 here = plain.Position();
        for (const bool away : {true, false}) {
            for (EnemyMotor* each : {&plain, &many}) {
                each->object.SetPosition(away ? here + Vec3{0, 0, 200} : here);
            }
            Step(2);
            EXPECT_FLOAT_EQ(many.GetMovementSpeed(), plain.GetMovementSpeed()) << (away ? "gone" : "back");
            if (row.slowsWhileInside) {
                // Away, the speed must be exactly the one the troll came with; back inside, it
                // must differ again. One check covers both, since away is the expected answer.
                EXPECT_EQ(many.GetMovementSpeed() == speed, away) << (away ? "gone" : "back");
            }
        }

        takeAway();
        // Enemies are used again after death, so a troll that kept its extra colliders could turn
        // up in a later row as the plain one.
        for (SphereCollider* collider : more) {
            collider->RemoveFromObject();
        }
        plain.Death();
        many.Death();
        Step(2);
    }
}

} // namespace
} // namespace orsk
