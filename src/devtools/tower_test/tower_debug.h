#pragma once

#include "battle/enemies/damagable.h"
#include "engine/scene/component.h"
#include "engine/text/log.h"

namespace orsk {
class Template;
class Tower;
} // namespace orsk

namespace orsk::dev {

/// Gives a scene that is started on its own the save manager and the wallet.
class DebugSceneBootstrap final : public Component {
public:
    bool autoCreateManagers = true;

    /// The object is named after the manager's class.
    template <class T> static void EnsureManagerExists(const std::string& objectName) {
        if (const T* found = Find<T>()) {
            Log::Info("[DebugBootstrap] {0} found: {1}", objectName, found->object.name);
            return;
        }
        Log::Warning("[DebugBootstrap] {0} not found. Creating...", objectName);
        NewObject(objectName).Add<T>();
        Log::Info("[DebugBootstrap] Created {0}", objectName);
    }

private:
    void Created() override;
};

/// A target that logs its hits and never dies of them.
class DummyEnemyTarget final : public Component, public IDamagable {
public:
    void TakeDamage(float damageAmount, DamageType damageType, StatusEffectType type, bool isCrit,
                    bool IsBossTakingDamage) override;
    bool HasAlive() const override { return isAlive; }
    Object* DamagableTransform() const override { return &object; }
    void SetAlive(bool alive) { isAlive = alive; }

private:
    bool isAlive = true;
};

/// Spawns one tower, tunes its stats, and makes it attack a dummy by hand or on a timer.
class TowerDebugController final : public Component {
public:
    Ref<const Template> towerPrefab;
    Ref<Object> spawnPoint;
    Ref<Tower> currentTower;
    bool autoAttack = false;
    Ref<Object> dummyTarget;

    float damage = 10;
    /// Seconds between two attacks.
    float fireRate = 1;
    float range = 10;
    float critChance = 0.2f;
    float critMultiplier = 2;

    void SpawnTower();
    void ApplyStats();
    void ReadStatsFromTower();
    void TriggerAttack();
    /// In place of the one that there is, at four fifths of `range`.
    void CreateDummyTarget();

private:
    void Created() override;
    void Update() override;
    void BindToOwnedInstance();
    Object& Target();

    float autoAttackTimer = 0;
};

} // namespace orsk::dev
