/*
 * Runs ability buttons that arm an ability and then cool down. A click makes the ability the
 * active one in AbilityManager and starts a wait; when another ability, or none, is active there,
 * the cooldown fills the bar and frees the button. A cancel ends the wait and skips the cooldown.
 * OlderButtonFor makes the templates that AbilityInnitialization turns into buttons.
 */
#include "devtools/abilities/ability_execution.h"

#include "battle/abilities/ability_manager.h"
#include "core/definitions/ability_strategy.h"
#include "engine/scene/template.h"
#include "engine/time/time.h"
#include "widgets/kit.h"

namespace orsk::dev {

void AbilityExecution::Started() {
    cooldownBar->SetValue(1);
    abilityButton->OnClick.Add(*this, &AbilityExecution::SetAbilityToManager);
    AbilityManager::OnAbilityCanceled.Add(*this, &AbilityExecution::CancelAbility);
}

void AbilityExecution::SetAbilityToManager() {
    if (!cooling) {
        // Must come before the wait, which would otherwise find the ability inactive at once and
        // start the cooldown.
        AbilityManager::Instance()->SetActiveAbility(*ability);
        Run(waiting, AwaitExecution());
        abilityButton->SetInteractable(false);
    }
}

void AbilityExecution::CancelAbility(const AbilityStrategySO* canceled) {
    // Cancels of other abilities arrive here too, hence the comparison.
    if (waiting && canceled == ability.Get()) {
        waiting.Stop();
        abilityButton->SetInteractable(true);
    }
}

Routine AbilityExecution::AwaitExecution() {
    co_await Until([this] { return AbilityManager::Instance()->GetActiveAbility() != ability.Get(); });
    RestartCooldown();
}

Routine AbilityExecution::CoolDown() {
    float elapsed = 0;
    while (elapsed < cooldown) {
        elapsed += Time::Delta();
        cooldownBar->SetValue(elapsed / cooldown);
        co_await NextFrame();
    }
    // The last step may overshoot 1, and a cooldown of 0 skips the loop and its division
    // altogether.
    cooldownBar->SetValue(1);
    abilityButton->SetInteractable(true);
}

void AbilityInnitialization::Created() {
    for (const AbilityInnitSO* entry : abilities) {
        Instantiate(*entry->AbilityUIPrefab, &object);
    }
}

// A second call for the same ability returns the first entry, so its `cooldown` argument has no
// effect.
const AbilityInnitSO& OlderButtonFor(AbilityStrategySO& ability, float cooldown) {
    const std::string name = "Older" + ability.ID();
    if (const auto* known = Assets::Find<AbilityInnitSO>(name)) {
        return *known;
    }
    auto& entry = Assets::Create<AbilityInnitSO>(name);
    entry.AbilityUIPrefab = Assets::Create<FunctionTemplate>(name, [&ability, cooldown](Object& root) {
        root.Add<Group>().Column(6);
        auto& execution = root.Add<AbilityExecution>();
        execution.abilityButton = AddIconButton(root, "Arm", ability.icon);
        execution.cooldownBar = AddProgressBar(root, "Cooldown").AtLeast(0).Height(20);
        execution.ability = ability;
        execution.cooldown = cooldown;
    });
    return entry;
}

} // namespace orsk::dev
