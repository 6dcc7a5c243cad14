#pragma once

#include "battle/enemies/enemy_motor.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <vector>

namespace orsk {

class Template;

/// Slows or hastens its enemy for a time. The latest application sets the speed, and the earliest to run out ends all.
class SpeedModifier final : public Component {
public:
    explicit SpeedModifier(EnemyMotor& enemy);

    Event<> OnSlow;

    /// 0.3 is 30 percent slower, and -0.25 is 25 percent faster.
    void ApplySlow(float slowRatio, float duration);
    void RemoveSlow() { SetRatio(0); }
    float SlownessRatio() const { return slownessRatio; }

private:
    void Disabled() override;
    void SetRatio(float ratio);
    Routine Restore(float duration);

    EnemyMotor& enemyMotor;
    float slownessRatio = 0;
};

/// Stops its enemy for a time. The end of a stun also ends a slow.
class StunModifer final : public Component {
public:
    explicit StunModifer(EnemyMotor& enemy) : enemyMotor(enemy) {}

    /// With the duration.
    Event<float> OnStun;

    void ApplyStun(float duration);
    void RemoveStun();

private:
    void Disabled() override { RemoveStun(); }
    Routine Restore(float duration);

    EnemyMotor& enemyMotor;
};

/// How much a healer gives each enemy near it, how near they must be, and how often it looks for new ones.
struct HealSettings {
    float healAmount = 10;
    float healInterval = 5;
    float healRange = 10;
    /// Shown on each enemy healed.
    Ref<const Template> healParticlePrefab;
};

/// Heals each enemy that comes near its own, once in the life of either.
class HealModifier final : public Component {
public:
    HealSettings settings;

    /// Does nothing while it is at work.
    void StartHealing();

private:
    void Disabled() override;
    Routine HealAround();

    RoutineHandle healing;
    std::vector<EnemyLife> healedEnemies;
};

} // namespace orsk
