#pragma once

#include "engine/math/color.h"
#include "engine/scene/template.h"

namespace orsk {

class Body;
class Effect;
class Model;
class SoundData;

/// What all that towers throw has in common: a look, a body, and a hit that is seen and heard.
class MissileTemplate : public Template {
public:
    Ref<const Model> model;
    float scale = 1;
    /// Of its collider.
    float radius = 0.4f;
    Color trailColor = Color::Clear;
    float trailWidth = 0.5f;
    float trailSeconds = 0.15f;
    Ref<const Effect> trailEffect;
    /// Seconds after which a miss goes back to its pool.
    float maxLifetime = 4;
    Ref<const Effect> HitVFX;
    float hitScale = 1;
    Ref<const SoundData> SFXToHitTag;

    void ShowHit(Vec3 position) const;
    void SoundHit(Vec3 position) const;
    void Fields(Archive& a) override;

protected:
    void BuildLook(Object& root) const;
    /// The look, a collider on that layer and a body.
    Body& BuildBody(Object& root, Layer layer) const;
};

/// An arrow, an orb, a rocket or a shell.
class ProjectileTemplate final : public MissileTemplate {
public:
    enum class Kind { Projectile, HealArrow, SpeedArrow };

    Kind kind = Kind::Projectile;
    float moveSpeed = 10;
    /// `SetTarget` shoots in an arc, and not straight.
    bool useCurvedTrajectory = true;
    float arcHeight = 2.5f;
    float maxArcHeight = 6;
    bool isHoming = true;
    float homingTurnSpeed = 2;
    float homingStartDelay = 0.2f;
    /// What its explosions hit.
    LayerMask layerMaskToCheck = Layer::Enemy;

    void Build(Object& root) const override;
    void Fields(Archive& a) override;
    void Check(Problems& problems) const override;
};

/// Bursts on the first thing that it touches.
class BombTemplate final : public MissileTemplate {
public:
    float explodeRange = 5;
    /// Of `Bomb::ThrowBomb`.
    float throwForce = 10;

    void Build(Object& root) const override;
    void Fields(Archive& a) override;
};

/// Builds an `IceBomb`.
class IceBombTemplate final : public MissileTemplate {
public:
    float explodeRange = 5;

    void Build(Object& root) const override;
    void Fields(Archive& a) override;
};

} // namespace orsk
