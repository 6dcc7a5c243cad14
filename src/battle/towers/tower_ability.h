#pragma once

#include "core/definitions/ability_strategy.h"
#include "engine/scene/component.h"

namespace orsk {

class GroundMark;
class TowerTargetingComponent;

/// A tower's ability: another ability, set off by the tower.
class TowerAbilitySO final : public AbilityStrategySO {
public:
    Ref<AbilityStrategySO> abilityStrategySO;

    void ExecuteAbility(Object& anchor) override;
    void Fields(Archive& a) override;
};

/// Once a card has unlocked it, sets the ability off whenever it has cooled down and the tower has a target.
class TowerAbilityComponent final : public Component {
public:
    float Cooldown = 5;
    /// Seconds between the end of the cooldown and the next try.
    float ReadyDelay = 0.5f;
    Ref<TowerAbilitySO> towerAbilitySO;
    Ref<TowerTargetingComponent> towerTargetingComponent;
    /// A ring that fills as it cools down.
    Ref<GroundMark> abilityCooldown;
    /// It happens at a random waypoint, and not at the tower.
    bool HasAbilityExecutedInRandom = false;

    void OnTowerAbilityCardSelected();
    void EnsureUnlocked();
    bool IsUnlocked() const { return bool(loop); }
    void TryExecuteNow();

private:
    void Started() override;
    /// Unlocks it if a card has done so for this kind of tower.
    void FollowRegistry();
    Routine AbilityLoop();
    Object& Anchor();

    Ref<Object> waypoint;
    RoutineHandle loop;
    bool abilityReady = true;
};

} // namespace orsk
