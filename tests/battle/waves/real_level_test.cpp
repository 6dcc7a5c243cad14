/*
 * Plays levels from the game's content and checks how waves, bosses, enemies, heroes and towers
 * behave together. A test starts a level, calls waves or places enemies, then steps the game with
 * StepUntil until a condition holds or its limit passes. KillAll works through ordinary damage, so
 * deaths run their usual course. State is read from singletons such as WaveManager and
 * LevelModifier, so a level has to be playing before the helpers are used.
 */
#include "battle/cards/card_level_test.h"
#include "battle/castle/castle_health.h"
#include "battle/enemies/effect_modifiers.h"
#include "battle/enemies/enemy_definition.h"
#include "battle/enemies/enemy_motor.h"
#include "battle/enemies/loot/loot_events.h"
#include "battle/enemies/status/status_effect.h"
#include "battle/enemies/status/status_effect_handler.h"
#include "battle/level/level_manager.h"
#include "battle/towers/tower_buffs.h"
#include "battle/waves/level_modifier.h"
#include "battle/waves/wave_manager.h"
#include "battle/waves/wave_path.h"
#include "battle/waves/wave_spawner.h"
#include "widgets/landscape/level_map.h"

namespace orsk {

namespace {

class WavesInALevel : public CardLevelTest {
protected:
    static WaveManager& Waves() { return *WaveManager::Instance(); }
    static EnemyMotor& SpawnAt(std::string_view kind, Vec3 place) {
        EnemyMotor& enemy = Waves().waveSpawner->Spawn(Assets::Get<EnemyInnitDataSO>(kind),
                                                       *LevelModifier::Instance()->GetRandomPath());
        // The place is set before the waypoint is chosen, since the choice depends on where the
        // enemy stands.
        enemy.object.SetPosition(place);
        enemy.StartFromNearestForwardWaypoint();
        return enemy;
    }
    /// With no loot, so that no hand stops the game.
    void PlayWithoutLoot(const std::string& scene) {
        Play(scene);
        // Cleared after Play, so handlers added while the level started are dropped too; a test
        // that counts loot has to add its own afterwards.
        LootEvents::OnLootDropped.Clear();
    }
    static void KillAll() {
        for (EnemyMotor& enemy : FindAll<EnemyMotor>()) {
            enemy.TakeDamage(1e9f, DamageType::Regular);
        }
    }
    /// Calls each wave as soon as it may be called, doing `meanwhile` first at every step, until the level ends.
    bool CallEveryWaveUntilTheEnd(void (*meanwhile)() = nullptr) {
        // False means that the limit of 300 ran out first. As meanwhile comes before the call,
        // enemies that appear inside CallWave live at least until the next step.
        return StepUntil(
            [meanwhile] {
                if (meanwhile) {
                    meanwhile();
                }
                if (Waves().CanSpawnNextWave()) {
                    Waves().CallWave();
                }
                return LevelManager::Instance()->IsGameEnded();
            },
            300);
    }
};

TEST_F(WavesInALevel, CallingEveryWaveEarlyWinsOnlyAfterTheLastEnemy) {
    PlayWithoutLoot("Level_3");
    ASSERT_TRUE(CallEveryWaveUntilTheEnd(KillAll));
    EXPECT_EQ(Waves().CurrentWaveIndex(), Waves().TotalWaves());
    EXPECT_FALSE(Waves().WaveAlreadyCalled);
}

TEST_F(WavesInALevel, BossRushCountsTheWaveInWhichABossSpawned) {
    PlayWithoutLoot("BossRushScene");
    Waves().CallWave();
    // The number moves on to 2 before the test kills the boss of wave 1, so that death must be
    // credited to the wave the boss came from and not to the current number.
    ASSERT_TRUE(StepUntil([] { return Waves().CurrentWaveNumber() == 2; }));
    KillAll();
    EXPECT_TRUE(WasLogged("[BossRush] Wave 1 passed!"));
    EXPECT_FALSE(WasLogged("[BossRush] Wave 2 passed!"));

    // Later waves bring back bosses of earlier ones, in the same bodies, which must be counted again.
    for (int wave = 2; wave <= Waves().TotalWaves(); ++wave) {
        SCOPED_TRACE(wave);
        Waves().CallWave();
        // Killing at each step catches bosses however late they appear in the wave; the comma
        // expression then yields only the number check.
        ASSERT_TRUE(StepUntil([&] { return KillAll(), Waves().CurrentWaveNumber() == wave + 1; }));
        EXPECT_TRUE(WasLogged(Format("[BossRush] Wave {0} passed!", wave)));
    }
}

TEST_F(WavesInALevel, EveryKindFightsBurnsDiesAndDropsLootAmongTowersAndTheHero) {
    PlayWithoutLoot("Level_2");
    int drops = 0;
    LootEvents::OnLootDropped.Add(*this, [&] { ++drops; });
    CastleHealthComponent& castle = *Find<CastleHealthComponent>();
    castle.CurrentHealth = castle.MaxHealth = 1e7f;
    Hero().SetMaxHealth(1e7f);
    Hero().SetCurrentHealth(1e7f);
    const WavePath& path = *LevelModifier::Instance()->paths.front();
    for (const EnemyInnitDataSO& kind : Assets::All<EnemyInnitDataSO>()) {
        SCOPED_TRACE(kind.AssetName());
        EnemyMotor& enemy = Waves().waveSpawner->Spawn(kind, path);
        enemy.SetHealth(1e6f);
        const std::span<const Vec3> lane = path.GetRandomPath();
        // Starting near the end of the lane lets the enemy reach something to hit within the limit
        // of 15. The lane needs at least four points, since the unsigned index would wrap below
        // zero.
        enemy.object.SetPosition(lane[lane.size() - 4]);
        enemy.object.LookAt(lane[lane.size() - 3]);
        enemy.StartFromNearestForwardWaypoint();
        // The first wave is on its way too, and only this enemy's blows may count.
        const auto alone = [&] {
            for (EnemyMotor& other : FindAll<EnemyMotor>()) {
                if (&other != &enemy) {
                    other.TakeDamage(1e9f, DamageType::Regular);
                }
            }
        };
        alone();
        // Taken after alone(), so that damage done earlier by others is already in the figures. A
        // loss on either side will do, since the hero may hold the enemy up before it reaches the
        // castle.
        const float walls = castle.CurrentHealth;
        const float hero = Hero().currentHealth;
        EXPECT_TRUE(
            StepUntil([&] { return alone(), castle.CurrentHealth < walls || Hero().currentHealth < hero; }, 15));

        for (int i = 0; i < 2; ++i) {
            enemy.statusEffectHandler->ApplyEffect(Assets::Get<StatusEffectSO>("Burn"), 10);
        }
        EXPECT_TRUE(enemy.statusEffectHandler->HasEffect(StatusEffectType::Burn, false, true));
        const float health = enemy.currentHealth;
        EXPECT_TRUE(StepUntil([&] { return alone(), enemy.currentHealth < health; }, 1.5f));

        // Reset right before the last blow, because the enemies killed by alone() drop loot that
        // is counted as well.
        drops = 0;
        enemy.TakeDamage(1e9f, DamageType::Regular);
        EXPECT_FALSE(enemy.IsInPlay());
        EXPECT_GT(drops, 0);
        KillAll();
    }
}

TEST_F(WavesInALevel, TheMapIsFullOnlyWhenEveryNodeHasATowerHoweverManyWereBuilt) {
    PlayWithoutLoot("Level_2");
    int full = 0;
    LevelModifier::Instance()->OnAllNodesOccupied.Add(*this, [&] { ++full; });
    // A destroyed tower gives its node back, so a mere tally of builds would run one ahead of the
    // nodes taken. The event may come only with the last Build, and just once.
    Build("Archer").DestroyTower();
    for (int built = 2; built < Count(InstantiateTower::Instance()->nodes); ++built) {
        Build("Archer");
    }
    EXPECT_EQ(full, 0);
    Build("Archer");
    EXPECT_EQ(full, 1);
}

TEST_F(WavesInALevel, AHeldEnemyFightsOnAfterAStunAndWalksOnWhenTheHeroFalls) {
    PlayWithoutLoot("Level_2");
    for (const char* kind : {"Bowman", "Troll"}) {
        SCOPED_TRACE(kind);
        // Frees the hero from the enemy of the round before. The Troll has to come last, as its
        // round kills the hero.
        Hero().UnlockEnemy();
        EnemyMotor& enemy = SpawnAt(kind, Hero().Position() + Vec3::Right * 3);
        enemy.SetHealth(1e6);
        enemy.LockHero(Hero());
        enemy.stunModifier->ApplyStun(1);
        const float health = Hero().currentHealth;
        ASSERT_TRUE(StepUntil([&] { return Hero().currentHealth < health; }, 4));
        if (std::string_view(kind) == "Troll") {
            Hero().TakeDamage(1e9f, DamageType::Regular);
            EXPECT_TRUE(StepUntil([&] { return enemy.attackingCastle; }, 10));
        }
        KillAll();
    }
}

TEST_F(WavesInALevel, AnEnemyLetsGoOfAHeroOnlyBeyondItsLeash) {
    PlayWithoutLoot("Level_2");
    EnemyMotor& enemy = SpawnAt("Troll", Hero().Position() + Vec3::Right * 2);
    enemy.LockHero(Hero());
    // No time passes between these steps, so the distances hold: at 2 the hero is kept, at 2 + 2 =
    // 4 both sides let go, which puts the leash in between.
    enemy.HandleEntityExit();
    EXPECT_TRUE(enemy.currentHero);
    enemy.object.Translate(Vec3::Right * 2);
    enemy.HandleEntityExit();
    EXPECT_FALSE(enemy.currentHero || Hero().HasEnemy());
    EXPECT_TRUE(enemy.IsMoving());
}

TEST_F(WavesInALevel, TheFrostGiantStunsATowerInReach) {
    PlayWithoutLoot("Level_2");
    const Tower& tower = Build("Archer");
    SpawnAt("Frost Giant", tower.Position() + Vec3::Right * 5);
    EXPECT_TRUE(StepUntil([&] { return tower.StunModifier->IsStunned(); }, 1));
}

TEST_F(WavesInALevel, ALevelOnAMapWithoutARoadSaysSoAndIsPlayedToItsEnd) {
    // The content check refuses such a map, so only a damaged content folder has one. The first level also builds the
    // hero's lesson, whose marker stands up the road. The roads are freed, not just emptied, so that a look at the
    // first of them is caught.
    Launch("Level_2");
    // Assets::Get hands out a const map, hence the cast. The change has to come before Play, which
    // builds the level from this asset.
    std::vector<MapRoad>().swap(const_cast<LevelMap&>(Assets::Get<LevelMap>("level_1")).roads);
    AllowError("[LevelModifier] The map has no road");
    Play("Level_1");
    EXPECT_TRUE(WasLogged("[LevelModifier] The map has no road"));
    EXPECT_TRUE(LevelModifier::Instance()->paths.empty());
    ASSERT_TRUE(CallEveryWaveUntilTheEnd());
}

} // namespace

} // namespace orsk
