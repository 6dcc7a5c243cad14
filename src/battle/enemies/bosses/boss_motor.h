#pragma once

#include "battle/enemies/bosses/boss_conditions.h"
#include "battle/enemies/enemy_motor.h"
#include "battle/enemies/enemy_template.h"

namespace orsk {

class AbilityStrategySO;
class BossHealthBarController;

/// What a boss casts, and when.
struct BossPowers {
    /// Optional.
    Ref<AbilityStrategySO> bossAbility;
    float abilityCooldown = 10;
    /// With none it casts whenever it can.
    std::vector<Ref<const AbilityTriggerConditionSO>> triggerConditions;
    std::vector<Ref<const AbilityBlockConditionSO>> blockConditions;
};

/// An enemy with an ability of its own and the bar at the top of the screen. Boss rush counts its death.
class BossMotor final : public EnemyMotor {
public:
    BossPowers powers;
    Event<AbilityStrategySO&> OnAbilityTriggered;
    Event<AbilityStrategySO&> OnAbilityBlocked;
    Event<AbilityStrategySO&> OnAbilityCooldownStarted;

    bool abilityOnCooldown() const;
    void EnterPlay() override;

private:
    void HitTaken(float amount, bool killed) override;
    /// Null unless the bar is showing this boss.
    BossHealthBarController* OwnBar() const;
    Routine AbilityLoop();
    bool ShouldFire();
    void Fire();
    void OnBossDeath() const;

    float lastAbilityTime = 0;
    std::vector<TriggerMemory> triggerMemories;
    float unshownDamage = 0;
    int spawnWave = 0;
};

/// A boss with no ability and no bar, which reports nothing.
class InfiniteBoss final : public EnemyMotor {
public:
    static bool IsBossRush();
};

/// Builds a `BossMotor` with the powers that content gives it.
class BossTemplate final : public EnemyTemplate {
    bool IsBoss() const override { return true; }
    void Fields(Archive& a) override;
    EnemyMotor& AddMotor(Object& root, ModelView& view) const override;

    BossPowers powers;
};

/// Builds an `InfiniteBoss`, such as the drake of endless mode.
class InfiniteBossTemplate final : public EnemyTemplate {
    bool IsBoss() const override { return true; }
    EnemyMotor& AddMotor(Object& root, ModelView& /*view*/) const override { return root.Add<InfiniteBoss>(); }
};

} // namespace orsk
