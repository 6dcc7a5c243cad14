#pragma once

#include "battle/enemies/damagable.h"
#include "engine/scene/component.h"

namespace orsk {
class AbilityStrategySO;
class Animator;
class BaseHero;
class PassiveAbilitySO;
class Template;
} // namespace orsk

namespace orsk::dev {

/// Space makes a figure attack, and C makes it idle.
class DebugAnimationPlayer final : public Component {
public:
    Ref<Animator> animator;

private:
    void Update() override;
};

/// Space runs an ability at a cast point.
class EffectSpawner final : public Component {
public:
    Ref<AbilityStrategySO> ability;
    Ref<Object> castTransform;

    void DamageOverTime() const {}
    void Explosion() const {}

private:
    void Update() override;
};

/// Q runs an ability, if it has one, at its own object.
class HeroActiveAbilityTest final : public Component {
public:
    Ref<AbilityStrategySO> testAbility;

private:
    void Update() override;
};

/// Keeps perks registered on a hero for as long as it is enabled.
class PassiveAbilityTester final : public Component {
public:
    Ref<BaseHero> baseHero;
    std::vector<Ref<PassiveAbilitySO>> passiveAbilities;

private:
    void Enabled() override;
    void Disabled() override;
    void TellEach(void (PassiveAbilitySO::*change)(BaseHero&)) const;
};

/// A ring of orbs that spins for a while.
class OrbitalTurnTest final : public Component {
public:
    Ref<const Template> orbPrefab;
    int numberOfOrbs = 3;
    float radius = 3;
    /// Turns a second.
    float rotationSpeed = 0.3f;
    float duration = 5;

    /// While a ring spins, another joins it, and goes with it.
    void Activate();

private:
    void Started() override { Activate(); }
    void Update() override;

    Ref<Object> orbParent;
};

/// A target that only complains. It is no `IDamagable`, so nothing in the game hits it.
class DummyDamagable final : public Component {
public:
    void TakeDamage(float amount, DamageType type, StatusEffectType effect, bool isCrit) const;
    bool HasAlive() const { return isAlive; }
    void SetAlive(bool alive) { isAlive = alive; }
    Object* DamagableTransform() const { return &object; }

private:
    bool isAlive = true;
};

/// Empty stand-ins. The tester sits among the arena's props; the other is used nowhere.
class BaseHeroAttacksTests {};
class DebugTowerUpgradeTester final : public Component {};

} // namespace orsk::dev
