/*
 * Notes an enemy's life when the target is chosen, and tests it afresh at each `Get`.
 */
#include "battle/enemies/quarry.h"

namespace orsk {

Quarry::Quarry(Object& chosen) : target(chosen) {
    if (auto* motor = chosen.Get<EnemyMotor>()) {
        enemy.emplace(*motor);
    }
}

Object* Quarry::Get() const {
    return target && target->IsActive() && (!enemy || enemy->Get()) ? target.Get() : nullptr;
}

} // namespace orsk
