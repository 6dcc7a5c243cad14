/*
 * Takes hits and card effects off a castle's health. A hit first tells the listeners its full
 * amount, even beyond the health left, and then reports the fall if it was the last.
 */
#include "battle/castle/castle_health.h"

#include "battle/castle/castle_manager.h"
#include "engine/input/input.h"
#include "engine/text/log.h"

namespace orsk {

void CastleHealthComponent::TakeDamage(float damageAmount, DamageType /*damageType*/, StatusEffectType /*type*/,
                                       bool /*isCrit*/, bool /*IsBossTakingDamage*/) {
    if (!HasAlive()) {
        return;
    }
    CurrentHealth = Max(CurrentHealth - damageAmount, 0);
    OnCastleTakeDamage(damageAmount);
    if (!HasAlive()) {
        OnCastleDestroyed();
    }
}

void CastleHealthComponent::Update() {
    if (Input::DevKeyDown(Key::R)) {
        TakeDamage(499, DamageType::Physical);
        Log::Info("[Debug] Castle destroyed via R key");
    }
}

void ModifyCastleHealth(float amount) {
    if (auto* manager = CastleManager::Instance()) {
        manager->ModifyHealth(amount);
        return;
    }
    for (CastleHealthComponent& castle : FindAll<CastleHealthComponent>()) {
        if (castle.HasAlive()) {
            // The inner limit keeps a toll from felling the castle: at health 30, a toll of -50
            // becomes -29 and leaves 1. Below 1 health a toll becomes 0.
            castle.SetHealth(Max(amount, Min(1 - castle.CurrentHealth, 0)));
        }
    }
}

} // namespace orsk
