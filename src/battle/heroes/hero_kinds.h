#pragma once

#include "battle/heroes/base_hero.h"

namespace orsk {

class ParticleEffect;
class Template;

/// A hero whose blow strikes everything around it. A critical one adds the multiplier to the hit.
class MeleeHero final : public BaseHero {
public:
    float hitCollisionRadius = 0;
    LayerMask targetLayer;

    void ActivateWeapon() override;
    /// Plays an effect of its `MeleeFeedbackController`, which no shipped hero has.
    void ActivateAttackFeedback(int index) const;
};

/// A hero that shoots from two muzzles in turn. A critical shot is the hit times the multiplier.
class RangedHero final : public BaseHero {
public:
    /// Carries a `HeroProjectile`.
    Ref<const Template> projectilePrefab;
    Ref<Object> projectileSpawnTransform;
    Ref<Object> projectileSpawnTransform2;

    void ActivateWeapon() override;

private:
    bool leftAttack = false;
};

/// Plays one of a list of effects by its index.
class MeleeFeedbackController final : public Component {
public:
    std::vector<Ref<ParticleEffect>> Feedbacks;

    void ActivateFeedback(int index) const;

private:
    void Update() override;
};

} // namespace orsk
