/*
 * Runs two kinds of summoned helper for a set time: a shooter that stays in place and an orb that
 * circles a centre. Initialize gives each its lifetime and starts a routine that loops without an
 * exit, so it is the lifetime that ends the attack. The shooter looks for a target afresh before
 * each shot, while the orb moves every frame and deals its damage on a separate beat.
 */
#include "battle/abilities/summons.h"

#include "battle/abilities/area.h"
#include "battle/heroes/hero_projectile.h"
#include "engine/models/model_view.h"
#include "engine/physics/queries.h"
#include "engine/scene/template.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"

namespace orsk {
namespace {

constexpr float TurnSeconds = 0.75f;
constexpr float OrbReach = 1;

} // namespace

void ShooterController::Initialize(float interval, float damage, float duration) {
    SetLifetime(object, duration);
    Run(Shoot(interval, damage));
}

Routine ShooterController::Shoot(float interval, float damage) {
    while (true) {
        if (Object* target = FindNearestTarget()) {
            TurnTowards(target->Position());
            view->Gesture("attack");
            if (auto* bolt = Instantiate(*projectilePrefab, firePoint->Position()).Get<HeroProjectile>()) {
                bolt->SetProjectile(target->Position(), damage, DamageType::Magic, target);
            }
        }
        co_await Seconds(interval);
    }
}

Object* ShooterController::FindNearestTarget() const {
    Object* nearest = nullptr;
    float least = Infinity;
    for (const IDamagable& candidate : Overlap<IDamagable>(Position(), detectionRadius, enemyLayer)) {
        Object* target = candidate.HasAlive() ? candidate.DamagableTransform() : nullptr;
        // A candidate that is dead or has no object counts as infinitely far, which is never less
        // than `least`, so it cannot be chosen.
        if (const float distance = target ? SqrDistance(Position(), target->Position()) : Infinity; distance < least) {
            nearest = target;
            least = distance;
        }
    }
    return nearest;
}

void ShooterController::TurnTowards(Vec3 point) const {
    if (const Vec3 way = (point - Position()).WithY(0); way.SqrLength() >= 0.001f) {
        // Drops the turn still in progress, which would pull against the new one when shots come
        // faster than TurnSeconds.
        Tween::KillAll(object);
        Tween::Rotate(object, Quat::LookAlong(way), TurnSeconds);
    }
}

void FireOrbController::Initialize(Object& circled, float damagePerSecond, float seconds, float degreesPerSecond) {
    center = circled;
    arm = Position() - circled.Position();
    speed = degreesPerSecond;
    SetLifetime(object, seconds);
    Run(Burn(damagePerSecond));
}

void FireOrbController::Update() {
    if (center) {
        // Turns the stored arm and not the position, so the orb keeps its radius while the centre
        // moves.
        arm = Quat::AngleAxis(speed * Time::Delta(), Vec3::Up) * arm;
        object.SetPosition(center->Position() + arm);
    }
}

Routine FireOrbController::Burn(float damage) {
    while (true) {
        for (IDamagable& target : Overlap<IDamagable>(Position(), OrbReach, Layer::Enemy)) {
            if (target.HasAlive()) {
                target.TakeDamage(damage, DamageType::Magic);
            }
        }
        co_await Seconds(1);
    }
}

} // namespace orsk
