#pragma once

#include "core/stats/status_effect_type.h"

namespace orsk {

class Object;

/// Travels with a hit to its listeners, and never changes the amount.
enum class DamageType { Physical, Magic, Artillery, Regular };

/// Whatever can be hit: an enemy, a hero, a castle.
class IDamagable {
public:
    virtual ~IDamagable() = default;

    /// `type` names the status effect that came with the hit.
    virtual void TakeDamage(float damageAmount, DamageType damageType, StatusEffectType type = StatusEffectType::None,
                            bool isCrit = false, bool IsBossTakingDamage = false) = 0;
    virtual bool HasAlive() const = 0;
    /// What to aim at; null when it cannot be aimed at.
    virtual Object* DamagableTransform() const = 0;
};

} // namespace orsk
