#pragma once

#include "engine/scene/singleton.h"

namespace orsk {

class AbilityStrategySO;
class Tower;

/// Holds the one ability that is being aimed, and runs it at the ground or the tower that is tapped.
class AbilityManager final : public Singleton<AbilityManager> {
public:
    /// Made on first use, so never null.
    static AbilityManager* Instance();

    /// The armed ability, if there is one.
    Ref<AbilityStrategySO> activeAbility;

    // A cancel or an execution with nothing armed carries null.
    static inline StaticEvent<AbilityStrategySO*> OnAbilitySelected;
    static inline StaticEvent<AbilityStrategySO*> OnAbilityCanceled;
    static inline StaticEvent<AbilityStrategySO*> OnAbilityExecuted;

    /// Replaces the armed ability without a cancel.
    void SetActiveAbility(AbilityStrategySO& ability);
    AbilityStrategySO* GetActiveAbility() const { return activeAbility; }
    /// Announces the execution, disarms, and lets the tutorial go on.
    void MarkAbilityExecuted();
    void CancelAbility();
    /// Disarms without telling anyone.
    void ClearActiveAbility() { activeAbility = nullptr; }

    /// Runs the armed ability at the point, and marks it executed. False unless it is one for the ground.
    bool InputController_OnGroundClicked(Vec3 position);
    /// Runs the armed ability on the tower, if it is one for towers.
    void InputController_OnTowerClicked(Tower& tower);

private:
    void Started() override;
};

} // namespace orsk
