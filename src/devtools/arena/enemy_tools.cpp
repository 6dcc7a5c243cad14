/*
 * Lets a developer spawn enemies by key and hurt those in play. EnemySpawnerDebugger instantiates
 * one from its prefab, below the same parent object that its damage key goes through. GridSpawner
 * takes its enemies from the object pool instead, and its running total picks the next cell and
 * feeds the counters.
 */
#include "devtools/arena/enemy_tools.h"

#include "battle/enemies/enemy_definition.h"
#include "battle/enemies/enemy_motor.h"
#include "battle/enemies/enemy_template.h"
#include "battle/enemies/enemy_tier.h"
#include "battle/waves/wave_path.h"
#include "core/pools/object_pool_manager.h"
#include "devtools/arena/timer.h"
#include "engine/math/random.h"
#include "engine/text/log.h"
#include "engine/ui/graphics.h"

namespace orsk::dev {

void DebugEnemySlowTest::ApplySlowToAllEnemies() {
    for (EnemyMotor& enemy : FindAll<EnemyMotor>()) {
        if (enemy.IsInPlay()) {
            enemy.TakeDamage(500, DamageType::Regular);
        }
    }
}

void EnemySpawnerDebuggerTestAndDebug::ApplyDamageToAllEnemies() const {
    for (const Object& child : enemyParentTransform->Children()) {
        if (auto* enemy = child.Get<EnemyMotor>(); enemy && enemy->IsInPlay()) {
            enemy->TakeDamage(damageAmount, DamageType::Regular);
        }
    }
}

// The keys are read in this order, so if the spawn and tier keys go down in one frame, the enemy
// still gets the old tier.
void EnemySpawnerDebugger::Update() {
    if (Input::DevKeyDown(debugKey)) {
        Spawn();
    }
    if (Input::DevKeyDown(tierDebugKey)) {
        ++tierLvl;
    }
    if (Input::DevKeyDown(debugDamageKey)) {
        ApplyDamageToAllEnemies();
    }
}

void EnemySpawnerDebugger::Spawn() const {
    const Object& spawned =
        Instantiate(*enemyMotorData->EnemyPrefab, path->SpawnTransform().Position(), {}, enemyParentTransform);
    auto& enemy = *spawned.Get<EnemyMotor>();
    enemy.SetVitalParameters(*enemyMotorData->EnemyVitalData);
    enemy.SetPath(*path);
    spawned.Get<EnemyTierComponent>()->ApplyTierStats(tierLvl);
    // Vitals, path and tier come first, so that the enemy has them all when it enters play.
    enemy.EnterPlay();
    if (timer) {
        timer->StartTimer();
    }
}

void GridSpawner::Update() {
    if (Input::DevKeyDown(Key::G)) {
        for (int cell = 0; cell < maxToSpawn(); ++cell) {
            Instantiate(*objectToSpawn, CellPosition(cell), {}, parentTransform);
        }
    }
    if (Input::DevKeyDown(Key::L)) {
        SpawnEnemiesInSteps(10);
    }
}

// The total outlives the call. In a grid of 25, three calls of ten end at 10, 20 and 25, and the
// third logs that the grid is full.
void GridSpawner::SpawnEnemiesInSteps(int count) {
    // What one enemy's model is taken to cost.
    constexpr int Triangles = 1320;
    constexpr int Vertices = 1176;

    for (int i = 0; i < count && totalSpawned < maxToSpawn(); ++i) {
        SpawnEnemy(totalSpawned++);
    }
    if (totalSpawned >= maxToSpawn()) {
        Log::Info("Tüm düşmanlar spawn edildi.");
    }
    // Products of the total, not measurements: ten enemies read as 13200 triangles and 11760
    // vertices.
    trisText->SetText("TRIS COUNT : {0}", totalSpawned * Triangles);
    verticesText->SetText("VERTICES COUNT : {0}", totalSpawned * Vertices);
    enemyCountText->SetText("ENEMY COUNT : {0}", totalSpawned);
}

void GridSpawner::SpawnEnemiesInGrid() const {
    for (int cell = 0; cell < maxToSpawn(); ++cell) {
        SpawnEnemy(cell);
    }
}

// With 5 columns and a spacing of 2, cell 7 is row 1, column 2, so it lies 2 along x and 4 along z
// from the spawner. With 0 columns there are no cells, so the callers' loops never reach the
// division.
Vec3 GridSpawner::CellPosition(int cell) const {
    const int row = cell / columns;
    return Position() + Vec3{xSpacing * float(row), 0, zSpacing * float(cell % columns)};
}

void GridSpawner::SpawnEnemy(int cell) const {
    Object& taken =
        *ObjectPoolManager::Instance()->GetObject(EnemyData->PoolKey, CellPosition(cell), {}, EnemyData->EnemyPrefab);
    taken.name += Format(" {0}", Random().Range(0, 1000));
    auto& enemy = *taken.Get<EnemyMotor>();
    enemy.SetVitalParameters(*EnemyData->EnemyVitalData);
    // The enemy was given no path, and a speed scaled to 0 keeps it in its cell.
    enemy.ScaleSpeed(0);
}

} // namespace orsk::dev
