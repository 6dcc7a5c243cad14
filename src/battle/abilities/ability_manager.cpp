/*
 * Routes taps to the ability that is being aimed. `SetActiveAbility` arms one, a tap on the ground
 * or on a tower runs it if it is of the matching kind, and a right click drops it. The cancel and
 * execution events go out while `activeAbility` is still set.
 */
#include "battle/abilities/ability_manager.h"

#include "battle/level/input_manager.h"
#include "battle/towers/tower.h"
#include "core/definitions/ability_strategy.h"
#include "core/events/event_bus.h"
#include "core/save/meta_save_manager.h"
#include "progress/tutorial/tutorial_manager.h"

namespace orsk {

AbilityManager* AbilityManager::Instance() {
    AbilityManager* hub = Singleton::Instance();
    return hub ? hub : &NewObject("AbilityManager").Add<AbilityManager>();
}

void AbilityManager::Started() {
    InputManager::OnRightMouseButtonPressed.Add(*this, &AbilityManager::CancelAbility);
    InputManager::OnGroundClicked.Add(*this, &AbilityManager::InputController_OnGroundClicked);
    Tower::OnTowerClicked.Add(*this, &AbilityManager::InputController_OnTowerClicked);
}

void AbilityManager::SetActiveAbility(AbilityStrategySO& ability) {
    activeAbility = ability;
    OnAbilitySelected(&ability);
}

void AbilityManager::MarkAbilityExecuted() {
    // A listener must not arm another ability during this event, since the next line would clear
    // it.
    OnAbilityExecuted(activeAbility);
    ClearActiveAbility();
    if (TutorialManager* tutorial = TutorialManager::Instance(); tutorial && !PlayerSave().tutorialInGameCompleted) {
        tutorial->HidePopup();
        EventBus::Publish("MeteorThrow");
    }
}

void AbilityManager::CancelAbility() {
    OnAbilityCanceled(activeAbility);
    ClearActiveAbility();
}

bool AbilityManager::InputController_OnGroundClicked(Vec3 position) {
    // With nothing armed the cast yields null too, so the tap is reported as unused. An ability
    // for towers stays armed.
    auto* aimed = dynamic_cast<IExecutableOnGround*>(activeAbility.Get());
    if (aimed) {
        // The point goes in first, since a `GroundArea` ability reads it as it runs. The anchor is
        // just the hub's own object.
        aimed->SetPosition(position);
        activeAbility->ExecuteAbility(object);
        MarkAbilityExecuted();
    }
    return aimed;
}

void AbilityManager::InputController_OnTowerClicked(Tower& tower) {
    Log::Trace("Tower selected: {0}", tower.object.name);
    if (auto* aimed = dynamic_cast<IExecutableOnTower*>(activeAbility.Get())) {
        aimed->SetTargetTower(tower);
        activeAbility->ExecuteAbility(tower.object);
        MarkAbilityExecuted();
    }
}

} // namespace orsk
