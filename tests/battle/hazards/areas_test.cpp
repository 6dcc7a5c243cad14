#include "battle/cards/card_level_test.h"
#include "battle/enemies/enemy_definition.h"
#include "battle/enemies/enemy_motor.h"
#include "battle/hazards/map_areas.h"
#include "battle/waves/level_modifier.h"
#include "battle/waves/wave_manager.h"
#include "battle/waves/wave_spawner.h"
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
        Step(2);
        return area;
    }
    void TakeAway(Object& area) {
        area.Translate({0, 0, 200});
        Step(2);
    }
    static EnemyMotor& Spawn() {
        EnemyMotor& enemy = WaveManager::Instance()->waveSpawner->Spawn(Assets::Get<EnemyInnitDataSO>("Troll"),
                                                                        *LevelModifier::Instance()->paths[0]);
        enemy.SetHealth(100);
        enemy.currentHealth = 50;
        return enemy;
    }
};

TEST_F(AreasTest, ScaleAStatOfTheHeroWhileItIsInside) {
    for (const auto& [kind, stat, factor] : {std::tuple{SpotKind::SpeedArea, &BaseHero::movementSpeed, 1.6f},
                                             {SpotKind::CritChanceArea, &BaseHero::critChance, 3},
                                             {SpotKind::AttackCooldownArea, &BaseHero::attackDuration, 1 / 1.5f}}) {
        const float before = Hero().*stat;
        Object& area = Lay(kind, Hero().Position());
        EXPECT_FLOAT_EQ(Hero().*stat, before * factor) << EnumName(kind);
        TakeAway(area);
        EXPECT_EQ(Hero().*stat, before) << EnumName(kind);
    }
}

TEST_F(AreasTest, HurtOrHealTheHeroAtOnceAndThenAtABeat) {
    for (const auto& [kind, beat] : {std::pair{SpotKind::TrapArea, -10.f},
                                     {SpotKind::DamageArea, -10},
                                     {SpotKind::HeroDamageTower, -8},
                                     {SpotKind::HealArea, 12}}) {
        Hero().SetCurrentHealth(100);
        Object& area = Lay(kind, Hero().Position());
        EXPECT_NEAR(Hero().currentHealth, 100 + beat, 0.5f) << EnumName(kind);
        Advance(1.7f);
        TakeAway(area);
        Advance(2);
        EXPECT_NEAR(Hero().currentHealth, 100 + 2 * beat, 0.5f) << EnumName(kind);
    }
}

TEST_F(AreasTest, ActOnTheEnemiesInside) {
    const auto strength = [](const char* name) { return Assets::Get<AreaDefinition>(name).strength; };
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
        area.SetActive(false);
        Advance(1.2f);
        EXPECT_FLOAT_EQ(enemy.currentHealth, health) << EnumName(kind);
        EXPECT_NEAR(enemy.GetMovementSpeed(), speed, speed * 0.1f) << EnumName(kind);
        enemy.Death();
    }
}

TEST_F(AreasTest, ForgetAnEnemyThatDiesInsideAndIsUsedAgain) {
    EnemyMotor& enemy = Spawn();
    Object& area = Lay(SpotKind::EnemyDamageArea, enemy.Position());
    enemy.Death();
    TakeAway(area);
    const EnemyMotor& next = Spawn();
    Advance(2);
    EXPECT_EQ(next.currentHealth, 50);
}

} // namespace
} // namespace orsk
