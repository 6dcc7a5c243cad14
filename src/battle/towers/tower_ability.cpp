/*
 * Lets a tower set off another ability on its own. Unlocking starts one endless loop, which tries
 * each frame while the ability is ready, then fills the ring, waits and makes it ready again. A
 * newly acquired target also triggers a try at once. Both ways go through `TryExecuteNow`, so one
 * charge is spent only once.
 */
#include "battle/towers/tower_ability.h"

#include "battle/cards/card_manager.h"
#include "battle/towers/tower.h"
#include "battle/towers/tower_attack.h"
#include "battle/waves/level_modifier.h"
#include "engine/data/archive.h"
#include "engine/effects/ground_mark.h"

namespace orsk {

void TowerAbilitySO::ExecuteAbility(Object& anchor) {
    // A tower has no finger to aim with, so what needs a place falls on its target.
    if (auto* aimed = dynamic_cast<IExecutableOnGround*>(abilityStrategySO.Get())) {
        const auto* targeting = anchor.Get<TowerTargetingComponent>();
        // Without a targeting component or a current target on the anchor, the place is the anchor
        // itself.
        const Object& place = targeting && targeting->CurrentTarget ? *targeting->CurrentTarget : anchor;
        aimed->SetPosition(place.Position());
    }
    abilityStrategySO->ExecuteAbility(anchor);
}

void TowerAbilitySO::Fields(Archive& a) {
    AbilityStrategySO::Fields(a);
    a.Require("abilityStrategySO", abilityStrategySO);
}

void TowerAbilityComponent::Started() {
    if (CardManager* hand = CardManager::Instance()) {
        hand->OnTowerAbilityCardSelected.Add(*this, &TowerAbilityComponent::FollowRegistry);
    }
    // The card may have been taken before this tower was built, and then the event above comes too
    // late for it.
    FollowRegistry();
}

void TowerAbilityComponent::FollowRegistry() {
    const auto* registry = TowerUpgradeRegistry::Instance();
    if (registry && registry->IsAbilityUnlocked(Get<Tower>()->towerID)) {
        EnsureUnlocked();
    }
}

void TowerAbilityComponent::EnsureUnlocked() {
    // The running loop is itself the mark of being unlocked, so further calls do not start a
    // second one.
    if (!IsUnlocked()) {
        abilityCooldown->object.SetActive(true);
        towerTargetingComponent->OnTargetAcquired.AddOnce(*this, &TowerAbilityComponent::TryExecuteNow);
        Run(loop, AbilityLoop());
    }
}

void TowerAbilityComponent::OnTowerAbilityCardSelected() { EnsureUnlocked(); }

Routine TowerAbilityComponent::AbilityLoop() {
    while (true) {
        // Waits here until the charge is spent, whether by this loop or by the target event
        // between two frames.
        for (TryExecuteNow(); abilityReady; TryExecuteNow()) {
            co_await NextFrame();
        }
        // After 2 of 5 seconds the ring stands at 0.4. With a cooldown of 0 the body is skipped,
        // so nothing is divided by zero.
        for (float waited = 0; waited < Cooldown; waited += Time::Delta()) {
            abilityCooldown->progress = waited / Cooldown;
            co_await NextFrame();
        }
        abilityCooldown->progress = 1;
        co_await Seconds(ReadyDelay);
        abilityReady = true;
    }
}

void TowerAbilityComponent::TryExecuteNow() {
    if (abilityReady && towerTargetingComponent->CurrentTarget) {
        // Cleared before the ability runs, so that a try made during it finds nothing to spend.
        abilityReady = false;
        towerAbilitySO->ExecuteAbility(Anchor());
    }
}

Object& TowerAbilityComponent::Anchor() {
    const std::optional<Vec3> onTheRoad =
        HasAbilityExecutedInRandom ? LevelModifier::Instance()->GetRandomWaypoint() : std::nullopt;
    if (!onTheRoad) {
        return object;
    }
    // One child object is made on first use and moved for later ones. If there is no waypoint to
    // be had, the tower itself is the anchor.
    if (!waypoint) {
        waypoint = object.AddChild("AbilityAnchor");
    }
    waypoint->SetPosition(*onTheRoad);
    return *waypoint;
}

} // namespace orsk
