/*
 * Keeps a beam on one target and hurts it at a steady beat, harder the longer the beam holds.
 * ActivateBeam searches for a target and starts the count of hits from 0. Update then redraws the
 * beam in each frame, deals damage when the tick runs out, and moves to another target when the
 * current one can't be hit. DeactivateBeam clears the target, and losing the target calls it too.
 */
#include "battle/towers/kinds/magic_tower.h"

#include "battle/towers/beams/laser.h"
#include "battle/towers/tower.h"
#include "battle/towers/tower_attack.h"
#include "battle/towers/tower_buffs.h"
#include "battle/towers/tower_status_effects.h"
#include "engine/data/archive.h"

namespace orsk {

void BeamLauncher::Settings::Fields(Archive& a) {
    a.Require("laser", laser)("damageTickRate", damageTickRate)("damageType", damageType);
    a("maxDamageStacks", maxDamageStacks);
}

BeamLauncher::BeamLauncher(const Settings& authored, Tower& owner, Turret& mount)
    : settings(authored), tower(owner), turret(mount), laser(AddLaser(*settings.laser, *mount.muzzle)) {
    beamSound = Sound("BeamLoop").LoopWhile(*this).FadeOut(0.15f);
    tower.Targeting->OnTargetLost.Add(*this, &BeamLauncher::DeactivateBeam);
}

void BeamLauncher::ActivateBeam(float duration) {
    if (isActive) {
        Log::Warning("[BeamLauncher] Beam already active! Skipping activation. Current target: {0}",
                     currentTarget.Get() ? currentTarget.Get()->name : "");
        return;
    }
    // The search can set off an attack, which comes back here.
    tower.Targeting->SearchTarget();
    // The target is read only after the search, so that it is the one just found. If there is
    // none, the beam stays off.
    Object* target = tower.Targeting->CurrentTarget;
    currentTarget = target ? Quarry(*target) : Quarry();
    isActive = target;
    currentStack = 0;
    // At 0 the first hit comes with the next Update in which time passes, without waiting for a
    // full tick.
    damageTickCounter = 0;
    if (isActive) {
        UpdateBeamPosition(duration);
    }
}

void BeamLauncher::DeactivateBeam() {
    beamSound.Stop();
    isActive = false;
    currentTarget = {};
    // The drawn beam fades where it is, as no more shots keep it up.
    laser->endPoint = nullptr;
}

void BeamLauncher::Update() {
    if (isActive && !tower.Targeting->CanHit(currentTarget.Get())) {
        // The beam has to go off first, as ActivateBeam refuses to run while it is on. A new
        // target is sought in the same frame, and its damage starts from the lowest step in a
        // later one.
        DeactivateBeam();
        ActivateBeam();
        return;
    }
    if (!isActive || Time::Delta() == 0) {
        beamSound.Stop();
        return;
    }
    beamSound.Play();
    UpdateBeamPosition(0);
    damageTickCounter -= Time::Delta();
    if (damageTickCounter <= 0) {
        damageTickCounter = settings.damageTickRate;
        DealDamage();
    }
}

// Called again in each frame while the beam is on, as a single shot doesn't last. A negative
// duration counts as 0.
void BeamLauncher::UpdateBeamPosition(float duration) {
    laser->endPoint = currentTarget.Get();
    laser->EnableLaser();
    laser->ShootLaser(Max(duration, 0));
}

void BeamLauncher::DealDamage() {
    // There is no check for null here. It relies on Update having just asked whether the target
    // can be hit.
    Object& target = *currentTarget.Get();
    if (tower.towerStatusEffectController->TryApply(StatusEffectType::Weak, target, 0)) {
        appliedEffect = StatusEffectType::Weak;
    }
    const float combatDamage = tower.combatStats->GetEffectiveDamage();
    const float initDamage = tower.BuffedDamageOr(StatType::InitDamage, combatDamage);
    const float maxDamage = tower.BuffedDamageOr(StatType::MaxDamage, combatDamage);
    // The first hit has a ramp of 0. With 4 stacks, an initDamage of 10 and a maxDamage of 30, the
    // hits deal 10, 15, 20, 25 and 30. At least one stack is assumed, to avoid dividing by 0.
    const float ramp = float(currentStack++) / float(Max(settings.maxDamageStacks, 1));
    // Where the two ends don't rise, there is nothing to climb, and each hit deals the plain
    // combat damage.
    const float damage = initDamage < maxDamage ? Lerp(initDamage, maxDamage, ramp) : combatDamage;
    turret.Kick();
    target.Get<IDamagable>()->TakeDamage(damage, settings.damageType, appliedEffect);
}

void BeamLauncher::FireOnce(float duration) {
    ActivateBeam(duration);
    // If the search found no target, there is nothing to switch off later.
    if (isActive) {
        After(duration, [this] { DeactivateBeam(); });
    }
}

// Draws a shot at the given place without dealing damage or changing the target. It does nothing
// unless the beam already has a target.
void BeamLauncher::FireOnceAtFixedPoint(Vec3 position, float duration) {
    if (currentTarget.Get()) {
        laser->ShootLaserAtFixedPoint(position, duration);
    }
}

MagicTower::MagicTower(const Settings& settings)
    : beamLauncher(object.AddChild("Beam").Add<BeamLauncher>(settings, tower, turret)) {
    tower.OnTargetLost.Add(*this, &MagicTower::DisableLaser);
}

} // namespace orsk
