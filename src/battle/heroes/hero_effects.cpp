/*
 * Shows and sounds what the hero does and suffers, and counts its attacks. HeroVFXController takes
 * blows and steps from the clip's events, and hits, knock-outs and returns from the hero's own. It
 * keeps references to the hero and its model view, so both must outlive it. ComboSystem depends on
 * OnAttack alone and reports each step and each full combo to its own listeners.
 */
#include "battle/heroes/hero_effects.h"

#include "battle/heroes/base_hero.h"
#include "core/pools/pooled_effect.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/effects/particle_effect.h"
#include "engine/models/model.h"
#include "engine/models/model_view.h"

namespace orsk {
namespace {

/// What comes with every blow and every step is taken from the scene's pools.
void Burst(const Template& burst, Vec3 position, Quat rotation = {}) {
    if (const auto* effect = dynamic_cast<const Effect*>(&burst)) {
        PlayPooledEffect(*effect, position, 1, rotation);
    } else {
        Instantiate(burst, position, rotation);
    }
}

constexpr float SwingSeconds = 0.4f;
constexpr Color KnockedOutCoat = Color::Hex(0x8A97B8, 0.55f);

} // namespace

HeroVFXController::HeroVFXController(BaseHero& owner, ModelView& model) : hero(owner), view(model) {
    view.animator->Listen("PlayAttackVFX", *this, &HeroVFXController::PlayAttackVFX);
    view.animator->Listen("PlayLeftFootStepVFX", *this, &HeroVFXController::PlayLeftFootStepVFX);
    view.animator->Listen("PlayRightFootStepVFX", *this, &HeroVFXController::PlayRightFootStepVFX);
    hero.OnTakeDamage.Add(*this, [this] { view.Flash(); });
    hero.OnStunStart.Add(*this, &HeroVFXController::ShowKnockOut);
    hero.OnStunEnd.Add(*this, &HeroVFXController::ShowReturn);
}

void HeroVFXController::PlayAttackVFX() {
    Sound(attackSound).PlayAt(Position());
    if (muzzleFlashPrefab) {
        Burst(*muzzleFlashPrefab, view.AnimatedPosition("muzzle"), object.Rotation());
    }
    if (meleeHitEffect) {
        Burst(*meleeHitEffect, Position(), object.Rotation());
    }
    if (swingTrail) {
        // Placed before it is switched on, so that the trail does not start where the last swing
        // ended.
        swingTrail->SetPosition(view.AnimatedPosition("muzzle"));
        swingTrail->SetActive(true);
        // Blows at 0 and 0.3 seconds keep the trail until 0.7; the first timer would hide it at
        // 0.4.
        swing.Stop();
        swing = After(SwingSeconds, [this] { swingTrail->SetActive(false); });
    }
}

void HeroVFXController::LateUpdate() {
    // The timer is started only where a trail exists, so swingTrail needs no test of its own.
    if (swing) {
        swingTrail->SetPosition(view.AnimatedPosition("muzzle"));
    }
}

void HeroVFXController::PlayFootStep(std::string_view foot) const {
    // The socket is a point on the model, and the view's pose takes it into the world. footstepVFX
    // must be set.
    Burst(*footstepVFX, view.object.WorldPose().Apply(view.GetModel().Socket(foot)));
    Audio::PlayAt("Footstep", Position());
}

/// The stars stay with the hero, hidden between knock-outs, and the return's burst comes from a pool.
void HeroVFXController::ShowKnockOut() {
    view.material.coat = KnockedOutCoat;
    const Vec3 overhead = Vec3::Up * view.GetModel().OverheadHeight();
    // The stars are made at the first knock-out and reused. Their height is set each time, to suit
    // the present model.
    if (stars) {
        stars->SetLocalPosition(overhead);
        stars->SetActive(true);
    } else {
        stars = AttachEffect(view.object, "StunStars", overhead).object;
    }
    Audio::PlayAt("HeroDown", Position());
}

void HeroVFXController::ShowReturn() {
    view.material.coat = Color::Clear;
    // Revive can raise the event without an earlier knock-out, when there are no stars yet.
    if (stars) {
        stars->SetActive(false);
    }
    PlayPooledEffect("Revive", Position());
    Audio::PlayAt("Heal", Position());
}

ComboSystem::ComboSystem(BaseHero& hero) { hero.OnAttack.Add(*this, &ComboSystem::CountAttack); }

// With a threshold of 3, listeners get steps 1, 2 and 3, then OnComboComplete, and the next attack
// is step 1. The count is cleared after that event and, unlike in ResetCombo, no step 0 is
// reported.
void ComboSystem::CountAttack() {
    OnComboStep(++currentCount);
    if (currentCount >= comboThreshold) {
        OnComboComplete();
        currentCount = 0;
    }
}

void ComboSystem::ResetCombo() {
    currentCount = 0;
    OnComboStep(0);
}

} // namespace orsk
