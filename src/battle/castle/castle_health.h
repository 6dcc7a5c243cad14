#pragma once

#include "battle/enemies/damagable.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace orsk {

/// What is left of a castle. At 0 it has fallen, and ignores hits until it is revived.
class CastleHealthComponent final : public Component, public IDamagable {
public:
    /// Of the collider at the attack point, which enemies notice.
    static constexpr float GateRadius = 0.5f;

    float MaxHealth = 0;
    float CurrentHealth = 0;
    /// Where enemies go to strike it.
    Ref<Object> attackPoint;
    Event<float> OnCastleTakeDamage;
    /// Raised by the hit that fells it. The level answers with the offer of a revive, or with its defeat.
    Event<> OnCastleDestroyed;

    void TakeDamage(float damageAmount, DamageType damageType, StatusEffectType type = StatusEffectType::None,
                    bool isCrit = false, bool IsBossTakingDamage = false) override;
    bool HasAlive() const override { return CurrentHealth > 0; }
    Object* DamagableTransform() const override { return &object; }
    /// Adds a signed amount, within 0 and the most. It raises nothing.
    void SetHealth(float amount) { CurrentHealth = Clamp(CurrentHealth + amount, 0, MaxHealth); }

private:
    void Created() override { CurrentHealth = MaxHealth; }
    void Update() override;
};

/// A card's gift or toll: to the `CastleManager` where there is one, or else to every standing castle, which it
/// never fells.
void ModifyCastleHealth(float amount);

} // namespace orsk
