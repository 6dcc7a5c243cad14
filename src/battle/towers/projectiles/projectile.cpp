/*
 * Flies pooled projectiles from the shooter to the hit. TakeProjectile hands one out in free
 * flight; the shooter then sends it off with SetTarget, LaunchParabola or StartCurvedApproach, or
 * holds it. SetFlight is the one switch between physics and scripted movement. A free or curved
 * flight deals its damage in Hit, and a parabola in ExplodeSimple when it lands. All of them end
 * in ReturnToPool, where OnReturnToPool drops the target and stops the tween.
 */
#include "battle/towers/projectiles/projectile.h"

#include "battle/enemies/enemy_motor.h"
#include "battle/towers/projectiles/missile_templates.h"
#include "battle/towers/tower_status_effects.h"
#include "core/pools/object_pool_manager.h"
#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"

namespace orsk {
namespace {

// Caps how many victims a single explosion looks up.
constexpr int MostBlastVictims = 15;
// For parabola shots only; explosions on a hit use the projectile's own explosionRadius.
constexpr float ShellBlastRadius = 10;

// Along the ground, for the arc.
constexpr float PointBlank = 3;
constexpr float NearShot = 5;
constexpr float FarShot = 15;

// How far the control point of a curved approach lies above the start, and at most to its side.
constexpr float LeastLift = 50;
constexpr float MostLift = 70;
constexpr float MostSwing = 50;

Vec3 GetParabolaPoint(Vec3 start, Vec3 end, float height, float t) {
    // The added height is 0 at both ends and peaks in the middle: with a height of 6 it is 4.5 at
    // t = 0.25 and 6 at t = 0.5.
    return Lerp(start, end, t) + Vec3::Up * (4 * height * t * (1 - t));
}

void Face(Object& object, Vec3 direction) {
    // A direction of almost no length has no heading, so the object keeps its last rotation.
    if (direction.SqrLength() > 1e-6f) {
        object.SetRotation(Quat::LookAlong(direction));
    }
}

} // namespace

// Crits and explosions are reset when the projectile leaves the pool, so a shooter must set them
// after this call.
Projectile& TakeProjectile(const Template& prefab, Object& shooter, float damage, Vec3 position, Quat rotation) {
    Projectile& projectile = *ObjectPoolManager::Instance()->GetObject(prefab, position, rotation).Get<Projectile>();
    projectile.parentObject = shooter;
    projectile.effectAmount = damage;
    return projectile;
}

void Projectile::Created() {
    Get<Collider>()->OnEnter.Add(*this, &Projectile::Hit);
    Get<ViewWatcher>()->OnLeftView.Add(*this, [this] {
        // A curved approach climbs far above the view and a parabola may leave it as well, so only
        // a free flight counts as lost.
        if (flight == Flight::Free) {
            ReturnToPool();
        }
    });
}

void Projectile::OnGetFromPool() {
    isCrit = shouldExplodeOnHit = false;
    homingTimer = explosionRadius = 0;
    falloutDamageMultiplier = 1;
    SetFlight(Flight::Free);
    Rb->velocity = object.Forward() * data->moveSpeed;
}

void Projectile::OnReturnToPool() {
    // Hit tests for this, so a contact reported late does no damage after the return.
    flight = Flight::Over;
    targetTransform = {};
    // Otherwise the tween could go on moving the pooled object and explode it on completion.
    parabola.Kill();
    Rb->Halt();
}

void Projectile::ReturnToPool() { Get<Poolable>()->ReturnToPool(); }

void Projectile::SetFlight(Flight kind) {
    flight = kind;
    // Outside free flight, code sets the position, so the physics must not move the body as well.
    Rb->kinematic = kind != Flight::Free;
    // Off for every kind of flight; FlyInArcTo turns it on again, so it has to run after
    // SetFlight.
    Rb->useGravity = false;
    // A parabola explodes by itself on landing and a held shot must not hit, so neither needs
    // contacts.
    Get<Collider>()->SetEnabled(kind == Flight::Free || kind == Flight::Curve);
    // Only a free flight can miss, so only its time counts against the lifetime.
    Get<Poolable>()->SetEnabled(kind == Flight::Free);
}

void Projectile::Hold() { SetFlight(Flight::Held); }

void Projectile::SetTarget(Object* target) {
    if (!target || !target->IsActive()) {
        Log::Trace("[Projectile] Geçersiz hedef, poola dönüyor.");
        ReturnToPool();
        return;
    }
    if (!target->Position().IsFinite()) {
        Log::Warning("[Projectile] Hedef pozisyon NaN, poola dönüyor.");
        ReturnToPool();
        return;
    }
    targetTransform = Quarry(*target);
    SetFlight(Flight::Free);
    // An arc is aimed at where the target will be, a straight shot at where it is now.
    data->useCurvedTrajectory ? FlyInArcTo(PredictTargetPosition(*target)) : FlyStraightAt(target->Position());
}

void Projectile::FlyStraightAt(Vec3 point) {
    const Vec3 way = point - Position();
    // Closer than 0.1 to the point, the direction means little, so the shot keeps its heading.
    Rb->velocity = (way.SqrLength() < 0.01f ? object.Forward() : way.Normalized()) * data->moveSpeed;
    Face(object, Rb->velocity);
}

void Projectile::FlyInArcTo(Vec3 point) {
    const Vec3 way = point - Position();
    const float distance = way.XZ().Length();
    // Too near for an arc. Past this test the distance is at least 3, so the divisions below are
    // sound.
    if (distance < PointBlank) {
        FlyStraightAt(point);
        return;
    }
    // Long shots fly faster and higher. At a moveSpeed of 10, a target 20 away gets a speed of 13
    // and an arc height of 5, one 10 away a speed of 10 and a height of 2.5.
    const float speed = data->moveSpeed * (distance > FarShot ? 1.3f : 1);
    const float seconds = Max(distance / speed, 0.3f);
    const float wanted = data->arcHeight * (distance < NearShot ? 0.8f : distance > FarShot ? 2.f : 1.f);
    const float height = Clamp(wanted, 1.5f, data->maxArcHeight);
    const float rise = (4 * height + way.y) / seconds - Gravity.y * seconds / 2;
    Face(object, way.WithY(0));
    // The distance is measured along the ground, so the horizontal speed comes out as exactly
    // speed, whatever the difference in height.
    Rb->velocity = (way * (speed / distance)).WithY(rise);
    Rb->useGravity = true;
}

Vec3 Projectile::PredictTargetPosition(const Object& target) const {
    Vec3 point = target.Position();
    if (const auto* enemy = target.Get<EnemyMotor>()) {
        if (const Vec3 step = enemy->GetCurrentVelocity(); step.Length() >= 0.1f) {
            // Leads the target by the time of a straight flight: an enemy 20 away, moving at 2, is
            // led by 4 if moveSpeed is 10.
            point += step * (Distance(Position(), point) / data->moveSpeed);
        }
        if (const auto* collider = target.Get<Collider>()) {
            // Raises the aim by 70% of half the collider's height; an extent of 1 adds 0.7.
            point.y += 0.7f * collider->WorldBounds().Extents().y;
        }
    }
    return point;
}

void Projectile::Update() {
    if (flight != Flight::Free) {
        return;
    }
    // Catches shots that sank below height 0, as Hit lets contacts without an IDamagable pass.
    if (Position().y < -data->radius) {
        ReturnToPool();
        return;
    }
    homingTimer += Time::Delta();
    const float speed = Rb->velocity.Length();
    const Object* target = targetTransform.Get();
    if (target && data->isHoming && homingTimer > data->homingStartDelay && speed >= 1) {
        const Vec3 wanted = (PredictTargetPosition(*target) - Position()).Normalized();
        // Turns the heading and keeps the speed. With a turn speed of 2, a frame of 0.02 seconds
        // covers 4% of the remaining angle. The test for a speed of at least 1 also guards this
        // division.
        Rb->velocity = Slerp(Rb->velocity / speed, wanted, Time::Delta() * data->homingTurnSpeed) * speed;
        Face(object, Rb->velocity);
    }
}

void Projectile::LaunchParabola(const Object& target, float arcHeight, float travelTime) {
    SetFlight(Flight::Parabola);
    // The end is fixed at launch, so a target that walks away is not followed and the shell lands
    // where it stood.
    const auto fly = [this, arcHeight, start = Position(), end = target.Position()](float t) {
        const Vec3 point = GetParabolaPoint(start, end, arcHeight, t);
        // Must come before the move, because the direction is taken from the old position.
        Face(object, point - Position());
        object.SetPosition(point);
    };
    parabola = Tween::Between(*this, 0.f, 1, travelTime, fly).Eased(Ease::Linear).RealTime(false);
    parabola.OnComplete([this] { ExplodeSimple(); });
}

void Projectile::StartCurvedApproach(Object* target, float duration, bool followTarget) {
    const auto* enemy = target ? target->Get<EnemyMotor>() : nullptr;
    // An approach that does not follow accepts only an enemy in play; a following one takes any
    // active object.
    if (target && !followTarget && !(enemy && enemy->IsInPlay())) {
        Log::Error("Target is null or dead!!!");
        target = nullptr;
    }
    if (!target || !target->IsActive()) {
        ReturnToPool();
        return;
    }
    targetTransform = Quarry(*target);
    SetFlight(Flight::Curve);
    Run(Approach(duration, followTarget));
}

Routine Projectile::Approach(float duration, bool followTarget) {
    const Vec3 start = Position();
    const float lift = Random().Range(LeastLift, MostLift);
    const Vec3 control = start + Vec3::Up * lift + object.Right() * Random().Range(-MostSwing, MostSwing);
    Vec3 end = targetTransform.Get()->Position();
    for (float t = 0; t < 1;) {
        // Clamped, so the last step lands exactly on the end point.
        t = Clamp01(t + Time::Delta() / duration);
        if (const Object* target = targetTransform.Get(); target && followTarget) {
            // If the target vanishes, the curve runs on to the last position seen.
            end = target->Position();
        }
        const Vec3 a = Lerp(start, control, t);
        const Vec3 b = Lerp(control, end, t);
        // Blending the two blends gives a quadratic Bézier curve, and the line from a to b is its
        // tangent, hence the facing.
        object.SetPosition(Lerp(a, b, t));
        Face(object, b - a);
        co_await NextFrame();
    }
    if (!targetTransform.Get()) {
        data->ShowHit(Position());
    }
    // The last stretch is an ordinary shot at the target. Without one, SetTarget returns the
    // projectile to the pool, so the hit is shown just before.
    SetTarget(targetTransform.Get());
}

void Projectile::Hit(Collider& other) {
    IDamagable* victim = other.Get<IDamagable>();
    if (flight == Flight::Over || !victim || !other.object.IsActive()) {
        return;
    }
    data->SoundHit(Position());
    data->ShowHit(Position());
    // The explosion replaces the direct hit, so the tower's mark and on-hit effects are not
    // applied on this path.
    if (shouldExplodeOnHit && explosionRadius > 0) {
        ExplodeOnHit();
    } else {
        StatusEffectType reported = appliedEffect;
        if (auto* effects = parentObject ? parentObject->Get<TowerStatusEffectController>() : nullptr) {
            // The mark and the on-hit effect come before the damage, since the damage call reports
            // which effect was left. An effect from ApplyOnHit takes precedence over the mark.
            if (effects->TryMark(other.object, effectAmount)) {
                reported = appliedEffect = StatusEffectType::Mark;
            }
            // The number shows the effect that this shot left, if it left one.
            if (const StatusEffectType left = effects->ApplyOnHit(other.object, effectAmount);
                left != StatusEffectType::None) {
                reported = left;
            }
        }
        victim->TakeDamage(effectAmount, DamageType::Physical, reported, isCrit);
    }
    ReturnToPool();
}

void Projectile::ExplodeOnHit() { Explode(explosionRadius, DamageType::Magic); }

void Projectile::ExplodeSimple() {
    data->SoundHit(Position());
    data->ShowHit(Position());
    Explode(ShellBlastRadius, DamageType::Physical);
    ReturnToPool();
}

void Projectile::Explode(float radius, DamageType damageType) const {
    for (IDamagable& victim : Overlap<IDamagable>(Position(), radius, data->layerMaskToCheck, MostBlastVictims)) {
        if (const Object* body = victim.DamagableTransform(); victim.HasAlive() && body && body->IsActive()) {
            const float shareOfRadius = Distance(Position(), body->Position()) / radius;
            // Full damage at the centre, falling to the multiplier at the edge: 50 damage with a
            // multiplier of 0.4 is 35 halfway out. The cap at 1 keeps the edge from hurting more
            // than the centre, and the default of 1 gives no falloff.
            const float damage = effectAmount * Lerp(1, Min(falloutDamageMultiplier, 1), shareOfRadius);
            victim.TakeDamage(damage, damageType, appliedEffect, isCrit);
        }
    }
}

} // namespace orsk
