/*
 * Turns a turret's model and plays its recoil, flash and sound, while TowerWeapon feeds it the
 * current target after each frame's updates. A weapon needs Tower and Turret on its object before
 * it is constructed, as it binds references to both.
 */
#include "battle/towers/turret.h"

#include "battle/towers/tower.h"
#include "battle/towers/tower_attack.h"
#include "engine/effects/particle_effect.h"
#include "engine/models/model_view.h"

namespace orsk {

void Turret::Follow(Vec3 target) {
    const Vec3 facing = view->Joint("turret").Forward();
    // The step is a share of the angle left: at speed 8 and a frame of 0.02 s it is 0.16, so 90
    // degrees turns by 14.4. The clamp stops a long frame from asking for more than the whole
    // angle.
    view->Aim(target, Angle(facing, (target - Position()).WithY(0)) * Clamp01(rotationSpeed * Time::Delta()));
}

Vec3 Turret::AimAt(Vec3 target) {
    view->Aim(target);
    return muzzle->Position();
}

void Turret::Kick() {
    view->Recoil();
    if (muzzleFlash) {
        muzzleFlash->Restart();
    }
    fireSound.PlayAt(Position());
}

TowerWeapon::TowerWeapon() : tower(*Get<Tower>()), turret(*Get<Turret>()) {}

Object* TowerWeapon::Target() const {
    Object* target = tower.Targeting->CurrentTarget;
    return target && target->IsActive() ? target : nullptr;
}

void TowerWeapon::LateUpdate() {
    if (const Object* target = Target()) {
        turret.Follow(target->Position());
    }
}

} // namespace orsk
