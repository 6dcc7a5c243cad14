#pragma once

#include "engine/scene/component.h"

namespace orsk {

class BaseHero;
class Collider;

/// Acts on the hero in a collider, which its object must have, on the layer Area.
class Area : public Component {
public:
    virtual void ActivateEffect(BaseHero& hero) = 0;
    virtual void DeactivateEffect(BaseHero& hero) = 0;

private:
    void Created() final;
    void Update() final;
    void Disabled() final { Release(); }
    void Enter(Collider& other);
    void Release();

    /// The collider of the hero that is inside.
    Ref<Collider> visitor;
};

/// Scales one of the hero's stats, and on leaving writes back what it found.
class StatArea : public Area {
public:
    void ActivateEffect(BaseHero& hero) final { Stat(hero) = (original = Stat(hero)) * Factor(); }
    void DeactivateEffect(BaseHero& hero) final { Stat(hero) = original; }

private:
    virtual float& Stat(BaseHero& hero) const = 0;
    virtual float Factor() const = 0;

    float original = 0;
};

/// Changes how often the hero strikes while it stands inside.
class AttackCooldownArea final : public StatArea {
public:
    /// 2 strikes twice as often.
    float attackCooldownMultiplier = 1;

private:
    float& Stat(BaseHero& hero) const override;
    float Factor() const override { return 1 / attackCooldownMultiplier; }
};

/// Scales the hero's chance of a critical hit while it stands inside.
class CritChanceArea final : public StatArea {
public:
    float critChanceMultiplier = 1;

private:
    float& Stat(BaseHero& hero) const override;
    float Factor() const override { return critChanceMultiplier; }
};

/// Scales the hero's speed while it stands inside.
class SpeedArea final : public StatArea {
public:
    float speedMultiplier = 1;

private:
    float& Stat(BaseHero& hero) const override;
    float Factor() const override { return speedMultiplier; }
};

/// Does something to the hero as it enters, and then at a steady beat until it leaves.
class PulsingArea : public Area {
public:
    void ActivateEffect(BaseHero& hero) final;
    void DeactivateEffect(BaseHero& /*hero*/) final { pulsing.Stop(); }

private:
    virtual float Interval() const = 0;
    virtual void Affect(BaseHero& hero) const = 0;
    Routine Pulse(Ref<BaseHero> hero);

    RoutineHandle pulsing;
};

/// Hurts the hero that stands inside. A map's hero damage towers hurt with one too.
class DamageArea : public PulsingArea {
public:
    float damageAmount = 10;
    float damageInterval = 1.5f;

private:
    float Interval() const final { return damageInterval; }
    void Affect(BaseHero& hero) const final;
};

/// Ground that claims to forbid abilities. Nothing that casts one asks it, so a trap only hurts.
class ISilenceArea {
public:
    virtual ~ISilenceArea() = default;
    virtual bool IsSilenceActive() const = 0;
    virtual bool IsPointInArea(Vec3 point) const = 0;
};

/// A damage area that bites every second, and claims to be silenced ground.
class TrapArea final : public DamageArea, public ISilenceArea {
public:
    TrapArea() { damageInterval = 1; }

    bool IsSilenceActive() const override { return true; }
    bool IsPointInArea(Vec3 /*point*/) const override { return true; }
};

/// Heals the hero that stands inside.
class HealArea final : public PulsingArea {
public:
    float healAmount = 0;
    float healInterval = 1;

private:
    float Interval() const override { return healInterval; }
    void Affect(BaseHero& hero) const override;
};

} // namespace orsk
