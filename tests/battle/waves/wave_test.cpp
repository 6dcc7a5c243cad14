/*
 * Checks the timing, events and contents of waves, and the rules that generate them. Play turns a
 * list of waves into an asset, opens a map with it and lets each wave event append a word to
 * heard, so that the order of events can be compared as one string. A test then calls waves, waits
 * with SpawningEnds and clears the field with KillAll. The expected times rest on one second per
 * enemy on a road, followed by a wait of 7 seconds on that road.
 */
#include "battle/enemies/bosses/boss_health_bar.h"
#include "battle/enemies/enemy_tier.h"
#include "battle/enemies/field_test.h"
#include "battle/enemies/loot/enemy_loot.h"
#include "battle/enemies/loot/loot_events.h"
#include "battle/waves/wave_generator.h"
#include "core/definitions/card_definition.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"

namespace orsk {

namespace {

class WaveTest : public FieldTest {
protected:
    /// On the two roads of "level_3", with a second between spawns.
    void Play(std::vector<WaveData> list) {
        auto& data = Assets::Create<WaveDataSO>("Test");
        data.SetGeneratedWaves(std::move(list));
        Open("level_3", {.campaign = data});
        waves->waveSpawner->globalTimeBetweenSpawns = {1, 1};
        waves->OnLastWaveSpawned.Add(*this, [this] { heard += "last "; });
        waves->OnWaveStart.Add(*this, [this] { heard += "start "; });
        waves->OnWaveSpawnCompleted.Add(*this, [this] { heard += "spawned "; });
        waves->OnWaveEnd.Add(*this, [this] { heard += "end "; });
    }
    static PathGroupData Raiders(int count, std::string path = "A") {
        return {std::move(path), {{Kind("Raider"), count}}};
    }
    bool SpawningEnds() {
        // WaveAlreadyCalled falls back to false when spawning is over, not when the enemies are
        // dead. The result is false if that takes longer than 60.
        return StepUntil([this] { return !waves->WaveAlreadyCalled; }, 60);
    }

    std::string heard;
};

TEST_F(WaveTest, SpawningIsReportedByTheFirstWaitThatEndsAfterTheLastEnemy) {
    Play({{{Raiders(2), Raiders(5, "B")}}});
    waves->waveSpawner->OnEnemyGroupSpawned.Add(*this, [this](int left) { heard += Format("{0} ", left); });
    const float called = Time::Now();
    waves->CallWave();
    waves->CallWave();
    ASSERT_TRUE(SpawningEnds());
    // Road A is done after 2 seconds and its wait ends at 9, when B's five enemies are out
    // already; B's own wait would last until 5 + 7 = 12. The second CallWave has no effect, as the
    // single start in heard shows.
    EXPECT_NEAR(Time::Now() - called, 2 + 7, 0.1);
    EXPECT_EQ(waves->spawnedEnemies->ChildCount(), 7);
    EXPECT_EQ(waves->CurrentWaveNumber(), 2);
    EXPECT_FALSE(waves->CanSpawnNextWave());
    KillAll();
    Advance(5);
    EXPECT_EQ(heard, "last start 1 0 spawned end ");
}

TEST_F(WaveTest, AWaveCalledEarlyDoesNotEndInAGapOfItsSpawning) {
    Play({{{Raiders(1), Raiders(7, "B")}}, {{Raiders(3)}}});
    waves->CallWave();
    ASSERT_TRUE(SpawningEnds());
    waves->CallWave();
    const float called = Time::Now();
    // Killing at every step leaves the field empty between spawns, which must not pass for the end
    // of the wave. The first wave is killed only after the second was called, so heard shows one
    // end for both.
    StepUntil([this] { return KillAll(), !waves->WaveAlreadyCalled; });
    EXPECT_NEAR(Time::Now() - called, 3 + 7, 0.1);
    EXPECT_EQ(heard, "start spawned last start spawned end ");
}

TEST_F(WaveTest, AWaveWithNobodyInItEndsAtOnce) {
    // The second wave has a count of 0 and a road "a" that does not match "A", as the names are
    // case-sensitive. Both waves finish inside CallWave, with no step in between.
    Play({{}, {{Raiders(0), Raiders(4, "a")}}});
    waves->CallWave();
    waves->CallWave();
    EXPECT_EQ(heard, "start spawned end last start spawned end ");

    std::vector<std::string> missing;
    EXPECT_FALSE(PathResolver::ValidatePathIDs({"A", "a", ""}, missing));
    EXPECT_EQ(missing, (std::vector<std::string>{"a", ""}));
}

TEST_F(WaveTest, AKindWhosePoolHoldsSomethingElseIsSkippedWithoutAWait) {
    // If each refused wolf still took its second, road B would wait until 3 + 7 = 10 and the
    // report would come from A at 2 + 7 = 9 instead of at 7.
    Play({{{Raiders(2), {"B", {{Kind("Wolf"), 3}}}}}});
    AllowError("Failed to spawn enemy: Wolf");
    ObjectPoolManager::Instance()->CreatePool(Kind("Wolf").PoolKey, Assets::Get<Template>("DeathVFX"), 1, 1);
    const float called = Time::Now();
    waves->CallWave();
    ASSERT_TRUE(SpawningEnds());
    // The wolves' road is done at once and waits its 7 seconds, by when the raiders' has spawned both.
    EXPECT_NEAR(Time::Now() - called, 7, 0.1);
    EXPECT_EQ(waves->spawnedEnemies->ChildCount(), 2);
    KillAll();
    Step();
    EXPECT_EQ(heard, "last start spawned end ");
}

TEST_F(WaveTest, CardsAndDifficultyChangeTheNextWaveButNoBoss) {
    Play({{{Raiders(5), {"B", {{Kind("Warlord"), 1}}}}}, {{Raiders(1)}}});
    waves->EnemyCountMultiplier = 2.5f;
    waves->HealthMultiplier = 2;
    waves->AddEnemyGroupNextWave(Road(1), Kind("Wolf"), 3);
    WaveManager::AddEnemyGroupPermanently(Road(1), Kind("Wolf"), 1);
    waves->ShowNextWavePaths();
    EXPECT_EQ(Count(waves->VisiblePaths()), 2);
    waves->CallWave();
    ASSERT_TRUE(SpawningEnds());
    // 5 * 2.5 = 12.5 is cut to 12 raiders, the boss stays single, and the three wolves added for
    // the next wave are not multiplied.
    EXPECT_EQ(waves->spawnedEnemies->ChildCount(), 12 + 1 + 3);
    for (const EnemyMotor& enemy : FindAll<EnemyMotor>()) {
        EXPECT_EQ(enemy.MaxHealth, enemy.EnemyVitalParameters->Health * (enemy.IsBoss ? 1 : 2));
    }
    EXPECT_EQ(Count(waves->GetCurrentWave()->pathGroups), 1);
    EXPECT_EQ(Count(waves->VisiblePaths()), 1);
}

TEST_F(WaveTest, EndlessKeepsItsCadenceHoweverOftenItIsAskedAndScoresKills) {
    Open("endless",
         {.endless = Assets::First<EndlessWaveDataSO>(), .endlessBosses = Assets::First<BossWaveDatabaseSO>()});
    Time::SetScale(4);
    const BossHealthBarController& bar = BuildBossHealthBar(NewCanvas("Hud"));
    for (int number = 1; number <= 10; ++number) {
        const EnemyInnitDataSO* announced = waves->GetCurrentWave()->pathGroups[0].enemyGroups[0].enemyInnitData;
        // A second request must return the wave already announced, not make up a new one.
        EXPECT_EQ(waves->GetCurrentWave()->pathGroups[0].enemyGroups[0].enemyInnitData, announced);
        EXPECT_EQ(waves->GetCurrentWave()->HasBoss(), number % 5 == 0);
        waves->CallWave();
        // Read before any step, so the first enemy has to appear inside CallWave. Integer division
        // raises the tier with every third wave: waves 1 and 2 have tier 1, wave 3 has 2 and wave
        // 10 has 4.
        EXPECT_EQ(waves->spawnedEnemies->Child(0).Get<EnemyTierComponent>()->Tier, number / 3 + 1);
        ASSERT_TRUE(SpawningEnds());
        // One point for each living enemy, counted before KillAll removes them.
        const int score = waves->endlessTotalScore + FindAll<EnemyMotor>().Count();
        KillAll();
        EXPECT_EQ(waves->endlessTotalScore, score);
    }
    EXPECT_FALSE(bar.shownBoss) << "an endless boss has no bar, as its health has no fixed end";
    // A copy, so that giving it an empty boss database leaves the running strategy alone.
    EndlessWaveStrategy bare = waves->endlessStrategy;
    bare.bossWaveDatabase = Assets::Create<BossWaveDatabaseSO>("NoBosses");
    EXPECT_FALSE(bare.IsReady());
}

TEST_F(WaveTest, RulesGrowInStepsUpToTheirEnds) {
    PathEnemyRule rule{Kind("Raider")};
    // The tiers fit (wave - 1) / 3 + 1: wave 19 gives 7, while wave 40 would give 14 and is held
    // at 10, as is the count.
    for (const auto [wave, count, tier] : {std::array{1, 1, 1}, {4, 2, 2}, {7, 4, 3}, {19, 10, 7}, {40, 10, 10}}) {
        EXPECT_EQ(WaveGenerator::CalculateEnemyCountForWave(rule, wave), count);
        EXPECT_EQ(WaveGenerator::CalculateEnemyTierForWave(rule, wave), tier);
    }
    WaveDataSO data;
    data.totalWaves = 4;
    // Road A starts at wave 3, so the first two waves are empty; "Nowhere" is not among the roads
    // passed to GenerateWaves and adds nothing.
    data.pathConfigurations = {{"A", 3, {rule}}, {"Nowhere", 1, {rule}}};
    std::vector<int> counts;
    for (const WaveData& wave : WaveGenerator::GenerateWaves(data, {"A"})) {
        counts.push_back(WaveGenerator::CalculateWaveEnemyCount(wave));
    }
    EXPECT_EQ(counts, (std::vector{0, 0, 2, 2}));

    EnemyVitalDataSO vitals;
    vitals.Health = 100, vitals.Damage = 10, vitals.AttackRate = 1, vitals.MovementSpeed = 2, vitals.TierHPStep = 0.1f;
    EXPECT_FLOAT_EQ(WaveGenerator::GetTieredPower(vitals, 3), 262.5f);
    EXPECT_FLOAT_EQ(WaveGenerator::CalculateWavePower({{Raiders(2), Raiders(3, "B")}}),
                    5 * WaveGenerator::GetTieredPower(*Kind("Raider").EnemyVitalData, 1));
}

TEST_F(WaveTest, TheFirstTwoLevelsGiveTheTutorialWhatItWaitsFor) {
    const auto total = [](const WaveData& wave, auto valueOf) {
        int sum = 0;
        // Only the first road is summed, so a wave passed in needs at least one path group.
        for (const EnemyGroup& group : wave.pathGroups.front().enemyGroups) {
            sum += group.count * valueOf(*group.enemyInnitData);
        }
        return sum;
    };
    for (const char* level : {"tutorial", "level_1"}) {
        const WaveData& first = Assets::Get<WaveDataSO>(level).GeneratedWaves().front();
        EXPECT_LT(total(first, [](const auto& kind) { return kind.LootData->LootDatas.front().amountRange.max; }), 100)
            << "a hand in the first wave would hide a step of the tutorial";
    }
    int bosses = 0;
    for (const WaveData& wave : Assets::Get<WaveDataSO>("tutorial").GeneratedWaves()) {
        bosses += total(wave, [](const auto& kind) { return int(kind.IsBoss); });
    }
    EXPECT_EQ(bosses, 1);
    EXPECT_GE(Assets::Get<WaveDataSO>("level_1").totalWaves, 5);
}

TEST_F(WaveTest, WhatTheLevelCannotHaveIsLoggedAndPlayGoesOn) {
    Open("tutorial", {.bossRush = Assets::Find<BossRushWaveDataSO>("BossRushWaves")});
    AllowError("Pool with key 'DeathVFX' doesn't exist!");
    AllowError("No prefab provided, cannot create pool.");
    int drops = 0;
    LootEvents::OnXPDrop.Add(*this, [&] { ++drops; });
    EnemyMotor& enemy = Spawn("Raider");
    // An enemy without a death effect must still leave the field and drop its XP exactly once.
    enemy.deathEffect = nullptr;
    Kill(enemy);
    EXPECT_TRUE(WasLogged("Pool with key 'DeathVFX' doesn't exist!"));
    EXPECT_FALSE(enemy.object.IsActive());
    EXPECT_EQ(drops, 1);

    // A map without a road.
    AllowError("WavePath sahnede bulunamad");
    AllowError("[LevelModifier] The map has no road");
    LevelModifier::Instance()->paths.clear();
    EXPECT_FALSE(waves->bossRushStrategy.GenerateWave(1));
    // The text allowed above is only the middle of this message, as AllowError matches a part.
    EXPECT_TRUE(WasLogged("[BossRushWaveStrategy] WavePath sahnede bulunamadı!"));
    Assets::Get<WaveModifierSO>("Trolls").ExecuteAbility(SceneRoot());
    EXPECT_TRUE(WasLogged("[LevelModifier] The map has no road"));
    EXPECT_FALSE(LevelModifier::Instance()->GetRandomWaypoint());
    Step(10);
}

} // namespace

} // namespace orsk
