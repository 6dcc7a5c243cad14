/*
 * Carries out three summoning abilities, each of which spawns prefabs at or near the anchor it is
 * handed. The orbs hang on a temporary child that a tween turns, the projectiles come from a
 * coroutine that spaces the shots out, and the shooter is handed its numbers once and then runs by
 * itself. Each class reads its own settings in Fields, after those of the base.
 */
#include "battle/abilities/summon_abilities.h"

#include "battle/abilities/summons.h"
#include "battle/hazards/enemy_areas.h"
#include "core/lifetime/coroutine_runner.h"
#include "engine/data/archive.h"
#include "engine/physics/body.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"

namespace orsk {
namespace {

constexpr float OrbHeight = 2;

} // namespace

void OrbitalSpellSO::ExecuteAbility(Object& anchor) {
    Object& ring = anchor.AddChild("OrbParent");
    // It goes by the compass, so that the ring does not swing round each time that the caster turns.
    ring.SetRotation({});
    // With a rotationSpeed of 0.3 the yaw runs from 0 to 108 degrees over the whole duration, at a
    // steady pace.
    Tween::Between(ring, 0.f, rotationSpeed * 360, duration,
                   [&ring](float yaw) { ring.SetRotation(Quat::Euler(0, yaw, 0)); })
        .Eased(Ease::Linear)
        .RealTime(false);
    for (int i = 0; i < numberOfOrbs; ++i) {
        // Spreads the orbs evenly round the circle: three of them stand at 0, 120 and 240 degrees.
        const float angle = 2 * Pi * float(i) / float(numberOfOrbs);
        const Vec3 offset{std::cos(angle) * raidus, OrbHeight, std::sin(angle) * raidus};
        if (auto* orb = Instantiate(*orbPrefab, anchor.Position() + offset, {}, &ring).Get<EnemyHitObject>()) {
            orb->DamageAmount = DamageAmount;
        }
    }
    ring.DestroyAfter(duration);
}

void OrbitalSpellSO::Fields(Archive& a) {
    AbilityStrategySO::Fields(a);
    a.Require("orbPrefab", orbPrefab)("numberOfOrbs", numberOfOrbs)("raidus", raidus);
    a("rotationSpeed", rotationSpeed)("duration", duration)("DamageAmount", DamageAmount);
}

void SummonProjectileSO::ExecuteAbility(Object& anchor) { CoroutineRunner::Instance()->Run(Fire(anchor)); }

Routine SummonProjectileSO::Fire(Ref<Object> anchor) const {
    // The anchor is tested before each shot, because it may have gone during the wait; the volley
    // then ends early.
    for (int shot = 0; anchor && shot < ProjectileCount; ++shot) {
        const Vec3 start = anchor->Position() + Vec3::Forward;
        if (auto* body = Instantiate(*ProjectilePrefab, start, anchor->Rotation()).Get<Body>()) {
            body->velocity = anchor->Forward() * ProjectileSpeed;
        }
        co_await RealSeconds(attackCooldown);
    }
}

void SummonProjectileSO::Fields(Archive& a) {
    AbilityStrategySO::Fields(a);
    a.Require("ProjectilePrefab", ProjectilePrefab)("ProjectileCount", ProjectileCount);
    a("ProjectileSpeed", ProjectileSpeed)("attackCooldown", attackCooldown);
}

void SummonShooterSO::ExecuteAbility(Object& anchor) {
    if (auto* shooter = Instantiate(*shooterPrefab, anchor.Position()).Get<ShooterController>()) {
        shooter->Initialize(TimeInterval, DamageAmount, Duration);
    }
}

void SummonShooterSO::Fields(Archive& a) {
    AbilityStrategySO::Fields(a);
    a.Require("ShooterController", shooterPrefab)("TimeInterval", TimeInterval);
    a("DamageAmount", DamageAmount)("Duration", Duration);
}

} // namespace orsk
