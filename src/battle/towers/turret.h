#pragma once

#include "engine/audio/audio.h"
#include "engine/scene/component.h"

namespace orsk {

class ModelView;
class ParticleEffect;
class Tower;

/// The moving top of a tower: it follows the target, and kicks, flashes and sounds with each shot.
class Turret final : public Component {
public:
    Ref<ModelView> view;
    /// Where shots leave. It swings with the turret, and rises with each level.
    Ref<Object> muzzle;
    Ref<ParticleEffect> muzzleFlash;
    Sound fireSound;
    float rotationSpeed = 8;

    /// Turns a little of the way; for every frame.
    void Follow(Vec3 target);
    /// Turns all the way, and gives the muzzle's new place.
    Vec3 AimAt(Vec3 target);
    void Kick();
};

/// Base of the behaviour of a kind of tower, on the tower's own object. It keeps the turret on the target.
class TowerWeapon : public Component {
protected:
    TowerWeapon();

    /// Null when there is none, or it has just been killed.
    Object* Target() const;

    Tower& tower;
    Turret& turret;

private:
    void LateUpdate() final;
};

} // namespace orsk
