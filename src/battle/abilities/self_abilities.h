#pragma once

#include "core/definitions/ability_strategy.h"

// Abilities that a hero casts on itself. On any other anchor they do nothing.

namespace orsk {

class Template;

/// Heals the hero that casts it.
class HealSO final : public AbilityStrategySO {
public:
    float healAmount = 0;
    Ref<const Template> healParticlePrefab;

    void ExecuteAbility(Object& anchor) override;
    void Fields(Archive& a) override;
};

/// Makes the hero hit harder for a time.
class TemporaryDamageBuffSO final : public AbilityStrategySO {
public:
    /// The fraction added.
    float buffPercentage = 0.5f;
    float duration = 5;
    Ref<const Template> auraVFX;

    void ExecuteAbility(Object& anchor) override;
    void Fields(Archive& a) override;
};

/// Keeps the hero from all harm for a time.
class TemporaryInvincibilitySO final : public AbilityStrategySO {
public:
    float duration = 3;
    Ref<const Template> invincibleVFX;

    void ExecuteAbility(Object& anchor) override;
    void Fields(Archive& a) override;
};

} // namespace orsk
