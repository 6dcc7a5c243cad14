/*
 * Hurts enemies in an area around the tower, in two ways. FlameTower runs on its own timer in
 * Update: it looks up the enemies in range at each tick, while the current target only steers the
 * flame and its sound. GroundslamTower waits for the tower's attack, plays a hammer swing, and
 * deals its damage from a callback in the middle of that swing. Both measure from the centre of
 * the tower's targeting and take the enemy mask from its stats.
 */
#include "battle/towers/kinds/area_towers.h"

#include "battle/enemies/damagable.h"
#include "battle/enemies/status/status_effect_handler.h"
#include "battle/towers/tower.h"
#include "battle/towers/tower_attack.h"
#include "battle/towers/tower_buffs.h"
#include "battle/towers/tower_status_effects.h"
#include "core/pools/pooled_effect.h"
#include "engine/data/archive.h"
#include "engine/effects/particle_effect.h"
#include "engine/models/model_view.h"
#include "engine/physics/queries.h"

#include <algorithm>

namespace orsk {
namespace {

constexpr float DefaultIgniteDamage = 5;

// The pitch of the hammer, in degrees.
constexpr float HammerRaised = -40;
// Both are angles to turn to, not amounts to turn by, so the downward swing covers 140 degrees.
constexpr float HammerDown = 100;

} // namespace

void FlameTower::Settings::Fields(Archive& a) { a.Require("flameVFX", flameVFX)("tickRate", tickRate); }

FlameTower::FlameTower(const Settings& authored) : settings(authored) {
    flame = AttachEffect(*turret.muzzle, settings.flameVFX->AssetName());
    // The effect must not start by itself, as Update decides in each frame whether it emits.
    flame->playOnEnable = false;
    flameLoop = Sound("FlamethrowerLoop").LoopWhile(*this).FadeOut(0.2f);
}

void FlameTower::Update() {
    tickTimer += Time::Delta();
    // The timer starts again from 0 and drops what ran over, with at most one tick in a frame. At
    // 0.2 seconds a frame, a tickRate of 0.5 burns every 0.6 seconds.
    if (tickTimer >= settings.tickRate) {
        tickTimer = 0;
        ApplyFlameDamage();
    }

    const Object* target = Target();
    flame->SetEmitting(target);
    // While time stands still the sound stops, but the flame goes on emitting as long as there is
    // a target.
    const bool roars = target != nullptr && Time::Delta() > 0;
    roars ? flameLoop.Play() : flameLoop.Stop();
    if (target) {
        flame->object.LookAt(target->Position() + Vec3::Up);
    }
}

void FlameTower::ApplyFlameDamage() {
    const TowerStats& stats = tower.Stats;
    for (IDamagable& victim : Overlap<IDamagable>(tower.Targeting->Center(), stats.Range, stats.EnemyMask)) {
        const Object* body = victim.DamagableTransform();
        if (!victim.HasAlive() || !body || !body->IsActive()) {
            continue;
        }
        victim.TakeDamage(stats.Damage, DamageType::Magic);
        // The damage just dealt may have switched the body off, so it is checked again before the
        // burn is put on it.
        if (auto* effects = body->Get<StatusEffectHandler>(); effects && body->IsActive()) {
            const float igniteDamage = tower.GetEffectiveStat(StatType::IgniteDamage, DefaultIgniteDamage);
            effects->ApplyEffect(GetOrCreateBurnStatusEffect(igniteDamage, 1), stats.Damage);
        }
    }
}

// There is one burn for the whole tower, and each call writes over it. The reference shows the
// numbers of the latest call, so don't keep it to compare with later ones.
const BurnStatusEffectSO& FlameTower::GetOrCreateBurnStatusEffect(float tickDamage, float tickInterval) {
    if (const StatusEffectSO* authored = tower.towerStatusEffectController->burnStatusSO) {
        // Only the part shared by all status effects is copied. This has to come before the lines
        // below, or the authored type and duration would replace the burn's own.
        static_cast<StatusEffectSO&>(burn) = *authored;
    }
    burn.effectType = StatusEffectType::Burn;
    burn.duration = std::numeric_limits<float>::max();
    burn.tickDamage = tickDamage;
    burn.tickInterval = tickInterval;
    return burn;
}

void GroundslamTower::Settings::Fields(Archive& a) {
    a.Require("groundSlamVFX", groundSlamVFX)("effectRadius", effectRadius)("defaultAoeRadius", defaultAoeRadius);
    a("liftDuration", liftDuration)("slamDuration", slamDuration);
}

GroundslamTower::GroundslamTower(const Settings& authored)
    : settings(authored), hammerTransform(turret.view->Joint("maul")) {
    tower.OnAttackReady.Add(*this, &GroundslamTower::HandleGroundSlam);
}

void GroundslamTower::HandleGroundSlam() {
    const auto swing = [this](float pitch, float seconds) {
        return Tween::RotateLocal(*hammerTransform, Quat::Euler(pitch, 0, 0), seconds);
    };
    // With the default settings the hammer is up after 0.3 seconds and lands at 0.45, which is
    // when the damage falls. It then rests for 0.1 seconds and is back in place at 0.85.
    Tween::Sequence(*this)
        .RealTime(false)
        .Then(swing(HammerRaised, settings.liftDuration))
        .ThenCall([this] { turret.fireSound.PlayAt(Position()); })
        .Then(swing(HammerDown, settings.slamDuration).Eased(Ease::InQuad))
        .ThenCall([this] { TriggerSlam(); })
        .Then(swing(0, settings.liftDuration).Eased(Ease::InOutSine).Delay(0.1f));
}

void GroundslamTower::TriggerSlam() {
    // The effect is scaled to cover the same radius as the damage. A radius of 3.5 with an
    // effectRadius of 5.5 shows it at about 0.64 of its size, so effectRadius must not be 0.
    PlayPooledEffect(*settings.groundSlamVFX, tower.Targeting->Center(), Radius() / settings.effectRadius);
    turret.view->Flinch();
    DealAOEDamage();
}

float GroundslamTower::Radius() const { return tower.PositiveStatOr(StatType::AreaSize, settings.defaultAoeRadius); }

void GroundslamTower::DealAOEDamage() {
    const float damage = tower.BuffedDamageOr(StatType::Damage, tower.combatStats->GetEffectiveDamage());
    if (damage <= 0) {
        return;
    }
    // An enemy can have several colliders in the area, so each is traced to its IDamagable and
    // kept once. Without this, an enemy with two colliders would be hurt twice by one slam.
    Snapshot<IDamagable> victims;
    for (const Collider& collider : Overlap(tower.Targeting->Center(), Radius(), tower.Stats.EnemyMask)) {
        IDamagable* victim = collider.object.GetInParents<IDamagable>();
        if (victim && std::ranges::none_of(victims, [&](const IDamagable& known) { return &known == victim; })) {
            victims.Add(*victim);
        }
    }
    for (IDamagable& victim : victims) {
        // This is checked at the moment of each hit and not while collecting, as an earlier hit in
        // this loop can change who is still alive.
        if (const Object* body = victim.DamagableTransform(); victim.HasAlive() && body && body->IsActive()) {
            victim.TakeDamage(damage, DamageType::Physical);
        }
    }
}

} // namespace orsk
