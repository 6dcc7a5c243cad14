/*
 * Flies a hero's shot from launch to hit. SetProjectile gives it an arc under gravity, Update
 * bends that arc towards the target after homingStartDelay, and Hit deals the damage, raises OnHit
 * and ends the shot.
 */
#include "battle/heroes/hero_projectile.h"

#include "battle/enemies/enemy_motor.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/time/time.h"

namespace orsk {
namespace {

constexpr float ShortestFlight = 0.3f;
constexpr float FastestClimb = 20;

} // namespace

HeroProjectile::HeroProjectile(Body& body, Collider& trigger) : rigidBody(body) {
    trigger.OnEnter.Add(*this, &HeroProjectile::Hit);
}

void HeroProjectile::SetProjectile(Vec3 targetPos, float damageAmount, DamageType damageType, Object* targetTr) {
    targetTransform = targetTr ? Quarry(*targetTr) : Quarry();
    amount = damageAmount;
    type = damageType;
    rigidBody.useGravity = true;
    rigidBody.velocity = CalculateArcVelocity(Position(), targetPos, moveSpeed, arcHeight);
}

Vec3 HeroProjectile::CalculateArcVelocity(Vec3 start, Vec3 end, float speed, float arcHeight) {
    // The floor on time keeps the divisions below from blowing up at close range: 3 units at speed
    // 15 would take 0.2 seconds, and count as 0.3.
    const float time = Max(FlatDistance(start, end) / speed, ShortestFlight);
    // On level ground with a time of 1, an arcHeight of 2.5 and a Gravity.y of -10, this gives 0 +
    // 5 + 10 = 15.
    const float climb = (end.y - start.y) / time - Gravity.y * time / 2 + 4 * arcHeight / time;
    return ((end - start).WithY(0).Normalized() * speed).WithY(Clamp(climb, -FastestClimb, FastestClimb));
}

void HeroProjectile::Update() {
    age += Time::Delta();
    const float speed = rigidBody.velocity.Length();
    if (const Object* target = targetTransform.Get(); target && age >= homingStartDelay) {
        const Vec3 wanted = (target->Position() - Position()).Normalized();
        // Only the direction is blended. Multiplying by the old speed keeps steering from slowing
        // the shot.
        rigidBody.velocity = Slerp(rigidBody.velocity.Normalized(), wanted, Time::Delta() * homingTurnSpeed) * speed;
    }
    if (speed > 0.1f) {
        object.SetRotation(Quat::LookAlong(rigidBody.velocity));
    }
}

void HeroProjectile::Hit(Collider& other) {
    EnemyMotor* enemy = other.Get<EnemyMotor>();
    // The IsDoomed test stops a shot that has already hit from damaging a second enemy.
    if (!enemy || !enemy->IsInPlay() || IsDoomed()) {
        return;
    }
    enemy->TakeDamage(amount, type);
    OnHit(amount);
    hitParticleObject->SetParent(nullptr);
    hitParticleObject->SetActive(true);
    object.Destroy();
}

} // namespace orsk
