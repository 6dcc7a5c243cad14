/*
 * Measures what a frame costs with a large crowd: in a full fight, on a march without towers, and
 * in a bare loop over flat arrays to compare them with. The two game benchmarks set up a level,
 * run frames that are not measured, and only then read the allocation count, so that setup stays
 * out of the figures. The fight is kept steady by upkeep before each frame, which replaces lost
 * enemies and holds off the next level.
 */
#include "allocations.h"
#include "battle/castle/castle_health.h"
#include "battle/enemies/enemy_definition.h"
#include "battle/enemies/enemy_motor.h"
#include "battle/heroes/base_hero.h"
#include "battle/level/level_up_controller.h"
#include "battle/towers/placement/instantiate_tower.h"
#include "battle/towers/tower.h"
#include "battle/towers/tower_template.h"
#include "battle/waves/level_modifier.h"
#include "battle/waves/wave_manager.h"
#include "battle/waves/wave_path.h"
#include "battle/waves/wave_spawner.h"
#include "core/definitions/tower_definition.h"
#include "core/save/meta_save_manager.h"
#include "engine/math/random.h"
#include "game_run.h"

#include <benchmark/benchmark.h>
#include <set>

namespace orsk::bench {
namespace {

constexpr int TowerCount = 40;
/// Twice as many still leave a marching crowd short of the hero.
constexpr int MarchFrames = 300;

/// The least that a frame with a crowd could do, on flat arrays.
void CrowdFloor(benchmark::State& state) {
    struct Walker {
        Vec2 position;
        Vec2 heading;
        int waypoint;
    };
    constexpr float Stride = 3 * driver::Player::FrameSeconds;
    constexpr float Turn = 10 * driver::Player::FrameSeconds;
    constexpr float Range = 11;

    // A fixed seed gives each run the same layout, so that timings can be compared.
    RandomStream random(1);
    const auto anywhere = [&] { return Vec2{random.Range(-45.f, 45.f), random.Range(-25.f, 25.f)}; };
    std::vector<Vec2> waypoints(64);
    std::vector<Vec2> towers(TowerCount);
    std::vector<Walker> walkers(state.range());
    std::ranges::generate(waypoints, anywhere);
    std::ranges::generate(towers, anywhere);
    std::ranges::generate(walkers, [&] { return Walker{anywhere(), {1, 0}, random.Range(0, Count(waypoints))}; });

    for ([[maybe_unused]] auto frame : state) {
        for (Walker& walker : walkers) {
            const Vec2 way = waypoints[walker.waypoint] - walker.position;
            if (way.SqrLength() < 0.25f) {
                walker.waypoint = (walker.waypoint + 1) % Count(waypoints);
            }
            // In the frame that switches waypoints, this still leads to the old one; the new one
            // counts from the next frame.
            const Vec2 direction = way.Normalized();
            walker.heading = Lerp(walker.heading, direction, Turn).Normalized();
            walker.position += direction * Stride;
        }
        for (const Vec2 tower : towers) {
            const Walker* nearest = nullptr;
            // Squared distances spare a root for each pair. The limit starts at 121 and shrinks
            // with each nearer walker; one exactly 11 away is out of range.
            float least = Range * Range;
            for (const Walker& walker : walkers) {
                if (const float distance = (walker.position - tower).SqrLength(); distance < least) {
                    least = distance;
                    nearest = &walker;
                }
            }
            // Without this the compiler could drop the whole search, as nothing else reads its
            // result.
            benchmark::DoNotOptimize(nearest);
        }
    }
}

/// A fight that never ends: enemies of every common kind fill the road, and towers of every kind line it. Nobody has
/// so little health as to die, and an enemy that reaches the castle makes way for a new one.
class EndlessFight {
public:
    explicit EndlessFight(int enemyCount) {
        WaveManager::Instance()->WaveAlreadyCalled = true;
        // The opening hand gives the first tower.
        run.Player().Tap("Card1");
        run.Player().Tap("Node");
        for (CastleHealthComponent& castle : FindAll<CastleHealthComponent>()) {
            castle.CurrentHealth = castle.MaxHealth = Undying;
        }
        const std::span<const Vec3> road = Path().GetRandomPath();
        // Starts at 1 because the opening hand's tower is the first of the 40.
        for (int i = 1; i < TowerCount; ++i) {
            // Spreads the towers evenly over the road's points: with 81 points, tower 1 stands at
            // point 2 and tower 39 at 78. The result stays below the last index, so the next point
            // exists to give the direction.
            const int at = i * (Count(road) - 1) / TowerCount;
            const Vec3 aside = Cross(Vec3::Up, road[at + 1] - road[at]).Normalized() * (i % 2 == 0 ? 5.f : -5.f);
            BuildTower(i, road[at] + aside);
        }
        GameplayLevelUpController& ladder = *GameplayLevelUpController::Instance();
        ladder.OnLevelProgressChanged.Add(ladder, [this](int progress, int requirement, int /*level*/) {
            // Turns true at half the requirement, such as 30 of 60, which leaves room for the
            // progress of a frame before Step resets it.
            nearLevelUp = 2 * progress >= requirement;
        });
        for (int i = 0; i < enemyCount; ++i) {
            EnemyMotor& enemy = *enemies.emplace_back(Spawn(i));
            // The same spread for the enemies, so that the fight starts with a full road: with 81
            // points, enemy 250 of 1000 starts at point 20.
            const int at = i * (Count(road) - 1) / enemyCount;
            enemy.object.SetPosition(Lerp(road[at], road[at + 1], Random().Range(0.f, 1.f)));
            enemy.object.SetRotation(Quat::LookAlong(road[at + 1] - road[at]));
            enemy.StartFromNearestForwardWaypoint();
        }
    }

    /// Looks after a sixtieth of the crowd each time, so that the upkeep is no part of the figure.
    void Step() {
        // Each slot is visited once in 60 frames. With 1000 enemies a frame looks after 16 or 17:
        // frame 0 takes slots 0, 60, 120 and so on.
        for (int i = frame++ % 60; i < Count(enemies); i += 60) {
            if (enemies[i] && enemies[i]->IsInPlay() && enemies[i]->attackingCastle) {
                enemies[i]->Death();
            }
            // A separate test, not an else, so that an enemy which Death has just taken out of
            // play can be replaced in the same visit. The slot number picks the kind, so the mix
            // stays the same.
            if (!enemies[i] || !enemies[i]->IsInPlay()) {
                enemies[i] = Spawn(i);
            }
        }
        // A new level would deal a hand, and pause.
        if (nearLevelUp) {
            GameplayLevelUpController::Instance()->ResetProgress();
        }
        run.Step();
    }

    int Hits() const { return hits; }
    static int LiveEnemies() { return WaveManager::Instance()->spawnedEnemies->ChildCount(); }

private:
    static constexpr float Undying = 1e7f;

    static const WavePath& Path() { return *LevelModifier::Instance()->paths.front(); }

    static void BuildTower(int index, Vec3 place) {
        const auto& templates = TowerRoster::Get().templates;
        // Goes through the templates in turn and starts over after the last. Towers of one type
        // use the same save entry, which is initialized again for each of them.
        const auto& [type, prefab] = *std::next(templates.begin(), index % templates.Count());
        TowerInstanceData& copy = PlayerSave().towerInstances[type];
        copy.InitializeFrom(*prefab->definition);
        Instantiate(*prefab, place).Get<Tower>()->Initialize(*prefab->definition, copy);
    }

    EnemyMotor& Spawn(int index) {
        constexpr std::array kinds{"Raider", "Wolf",   "Skeleton", "Bowman",     "Troll",
                                   "Sapper", "Shaman", "Rimeborn", "Cinderling", "Drake"};
        const auto& kind = Assets::Get<EnemyInnitDataSO>(kinds[index % kinds.size()]);
        EnemyMotor& enemy = WaveManager::Instance()->waveSpawner->Spawn(kind, Path());
        enemy.SetHealth(Undying);
        // An enemy from the pool is heard already.
        if (heard.insert({enemy.Identity().slot, enemy.Identity().generation}).second) {
            // A second listener on a reused enemy would count each of its hits twice. Slot and
            // generation together tell a reused enemy from a new one that has taken over an old
            // slot.
            enemy.OnTakeDamage.Add(enemy, [this](float, DamageType, StatusEffectType, bool) { ++hits; });
        }
        return enemy;
    }

    // Declared first, so that the game outlives the references to its enemies.
    GameRun run{"Level_2"};
    std::vector<Ref<EnemyMotor>> enemies;
    std::set<std::pair<std::uint32_t, std::uint32_t>> heard;
    bool nearLevelUp = false;
    int frame = 0;
    int hits = 0;
};

/// The frames that count, apart from the fill, for a profiler to pick out (`--toggle-collect=*MeasuredFrame*`).
[[gnu::noinline]] void MeasuredFrame(EndlessFight& fight) { fight.Step(); }

void Crowd(benchmark::State& state) {
    // Ten full rounds of the upkeep in Step, so that what the pools allocate as they grow falls
    // before the count begins.
    constexpr int FramesToFillThePools = 600;
    EndlessFight fight(static_cast<int>(state.range()));
    for (int i = 0; i < FramesToFillThePools; ++i) {
        fight.Step();
    }

    const std::int64_t allocationsBefore = Allocations();
    const int hitsBefore = fight.Hits();
    for ([[maybe_unused]] auto frame : state) {
        MeasuredFrame(fight);
    }
    // Looks once, after the last frame: a pause that lasts to the end would make the frames look
    // far too cheap.
    if (Time::Delta() == 0) {
        Fatal("The level has paused, so this measured no fight.");
    }
    // The library divides these two by the number of frames, so 500 allocations in 100 frames show
    // as 5. The enemies are a plain count at the end.
    state.counters["allocations"] = {double(Allocations() - allocationsBefore), benchmark::Counter::kAvgIterations};
    state.counters["hits"] = {double(fight.Hits() - hitsBefore), benchmark::Counter::kAvgIterations};
    state.counters["enemies"] = EndlessFight::LiveEnemies();
}

/// A crowd that only walks, which must allocate nothing.
void March(benchmark::State& state) {
    GameRun run{"Level_2"};
    WaveManager::Instance()->WaveAlreadyCalled = true;
    run.Player().Tap("Card1");
    run.Player().Tap("Node");
    // The opening hand has to be played, but its tower would shoot, so it goes before the crowd
    // comes.
    Find<Tower>()->DestroyTower();
    for (int i = 0; i < state.range(); ++i) {
        WaveManager::Instance()->waveSpawner->Spawn(Assets::Get<EnemyInnitDataSO>("Raider"),
                                                    *LevelModifier::Instance()->GetRandomPath());
    }
    for (int i = 0; i < MarchFrames; ++i) {
        run.Step();
    }

    const std::int64_t allocationsBefore = Allocations();
    for ([[maybe_unused]] auto frame : state) {
        run.Step();
    }
    state.counters["allocations"] = {double(Allocations() - allocationsBefore), benchmark::Counter::kAvgIterations};
}

// The number of frames is fixed because the crowd moves on with each: 300 to settle and 300
// measured stay within the distance that MarchFrames allows.
BENCHMARK(March)->Arg(1000)->Iterations(MarchFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(CrowdFloor)->Arg(1000)->Unit(benchmark::kMillisecond);
// The library chooses the number of frames here, as the fight can go on for any length. The 1000
// compares with CrowdFloor, and the 250 shows how the cost grows with the crowd.
BENCHMARK(Crowd)->Arg(1000)->Arg(250)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace orsk::bench
