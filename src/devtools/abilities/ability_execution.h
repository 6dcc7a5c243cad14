#pragma once

#include "engine/data/asset.h"
#include "engine/scene/component.h"

// The older ability buttons, from before heroes and spells had their own.

namespace orsk {
class AbilityStrategySO;
class Button;
class ProgressBar;
class Template;
} // namespace orsk

namespace orsk::dev {

/// Arms its ability, and cools down once the hub holds it no longer, unless that was a cancel.
class AbilityExecution final : public Component {
public:
    Ref<Button> abilityButton;
    /// Full when it is ready.
    Ref<ProgressBar> cooldownBar;
    Ref<AbilityStrategySO> ability;
    float cooldown = 0;

    void SetAbilityToManager();
    void RestartCooldown() { Run(cooling, CoolDown()); }
    void CancelAbility(const AbilityStrategySO* canceled);

private:
    void Started() override;
    Routine AwaitExecution();
    Routine CoolDown();

    RoutineHandle waiting;
    RoutineHandle cooling;
};

/// An older ability button, by the template that builds it.
class AbilityInnitSO final : public Asset {
public:
    Ref<const Template> AbilityUIPrefab;
};

/// Fills its object with a button for each entry.
class AbilityInnitialization final : public Component {
public:
    std::vector<Ref<const AbilityInnitSO>> abilities;

private:
    void Created() override;
};

/// An entry whose button is named "Older" and the ability's id. It lasts for the run.
const AbilityInnitSO& OlderButtonFor(AbilityStrategySO& ability, float cooldown);

} // namespace orsk::dev
