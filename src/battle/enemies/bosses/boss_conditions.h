#pragma once

#include "engine/base/ref.h"
#include "engine/data/asset.h"

#include <string>
#include <vector>

namespace orsk {

class BossMotor;
class Object;

/// What a boss remembers, for one life, of one of its triggers.
struct TriggerMemory {
    bool hasTriggered = false;
    float lastTriggerTime = -999;
};

/// A reason for a boss to use its ability. Any one is enough.
class AbilityTriggerConditionSO : public Asset {
public:
    virtual bool ShouldTrigger(const BossMotor& boss, const TriggerMemory& memory) const = 0;
};

/// The castle or hero that the boss fights is within `distanceThreshold` of it.
class DistanceToTargetTriggerCondition final : public AbilityTriggerConditionSO {
public:
    float distanceThreshold = 5;

    bool ShouldTrigger(const BossMotor& boss, const TriggerMemory& memory) const override;
    void Fields(Archive& a) override;
};

/// The boss's health is down to `threshold` per cent. By default it counts once in the boss's life.
class HealthPercentageTriggerSO final : public AbilityTriggerConditionSO {
public:
    float threshold = 50;
    bool triggerOnce = true;

    bool ShouldTrigger(const BossMotor& boss, const TriggerMemory& memory) const override;
    void Fields(Archive& a) override;
};

/// True at once, and then after each interval.
class TimerTriggerCondition final : public AbilityTriggerConditionSO {
public:
    float triggerInterval = 15;

    bool ShouldTrigger(const BossMotor& boss, const TriggerMemory& memory) const override;
    void Fields(Archive& a) override;
};

/// A reason for a boss to hold its ability back. Any one forbids it.
class AbilityBlockConditionSO : public Asset {
public:
    virtual bool ShouldBlock(const BossMotor& boss) const = 0;
};

/// Holds the ability back while the boss is near a castle.
class CastleProximityBlockCondition final : public AbilityBlockConditionSO {
public:
    float castleProximityDistance = 3;
    std::string castleTag = "Castle";

    bool ShouldBlock(const BossMotor& boss) const override;
    void Fields(Archive& a) override;

private:
    /// Found once in each level.
    mutable std::vector<Ref<Object>> castles;
};

/// Holds the ability back while the boss fights, or while it does not, as content chooses.
class CombatStateBlockCondition final : public AbilityBlockConditionSO {
public:
    bool blockWhileInCombat = true;
    bool blockWhileNotInCombat = false;

    bool ShouldBlock(const BossMotor& boss) const override;
    void Fields(Archive& a) override;
};

} // namespace orsk
