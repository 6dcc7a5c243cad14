#pragma once

#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace orsk {
class EnemyInnitDataSO;
class Label;
class Template;
class WavePath;
} // namespace orsk

namespace orsk::dev {

class Timer;

/// Hurts every enemy of the scene. In spite of its name it slows none.
class DebugEnemySlowTest final : public Component {
public:
    static void ApplySlowToAllEnemies();
};

/// Hurts the enemies directly below an object.
class EnemySpawnerDebuggerTestAndDebug : public Component {
public:
    Ref<Object> enemyParentTransform;
    float damageAmount = 10;

    void ApplyDamageToAllEnemies() const;
};

/// Three keys: one spawns an enemy on a path, one raises the tier of the next ones, and one hurts them all.
class EnemySpawnerDebugger final : public EnemySpawnerDebuggerTestAndDebug {
public:
    Key debugKey = Key::None;
    Key tierDebugKey = Key::None;
    Key debugDamageKey = Key::None;
    Ref<const EnemyInnitDataSO> enemyMotorData;
    Ref<const WavePath> path;
    int tierLvl = 1;
    /// Optional. Each spawn starts it.
    Ref<Timer> timer;

private:
    void Update() override;
    void Spawn() const;
};

/// A load test. G fills a grid with copies of a template, and L with ten more enemies that stand still.
class GridSpawner final : public Component {
public:
    /// Rows run along x, and columns along z.
    int rows = 5;
    int columns = 5;
    float xSpacing = 2;
    float zSpacing = 2;
    Ref<const Template> objectToSpawn;
    Ref<Object> parentTransform;
    Ref<const EnemyInnitDataSO> EnemyData;
    Ref<Label> trisText, verticesText, enemyCountText;

    /// Goes on from the last step, and updates the counters.
    void SpawnEnemiesInSteps(int count);
    /// The whole grid at once, uncounted.
    void SpawnEnemiesInGrid() const;

private:
    void Update() override;
    int maxToSpawn() const { return rows * columns; }
    Vec3 CellPosition(int cell) const;
    void SpawnEnemy(int cell) const;

    int totalSpawned = 0;
};

/// An empty stand-in among the arena's tools.
class WaveDebugTrigger final : public Component {};

} // namespace orsk::dev
