/*
 * Both components end in the same blast: one flies to a point, the other waits in place, then each
 * shows its effect, hurts what it finds in a sphere and destroys its own object.
 */
#include "battle/abilities/meteors.h"

#include "battle/abilities/area.h"
#include "battle/enemies/damagable.h"
#include "engine/physics/queries.h"
#include "engine/scene/template.h"
#include "engine/time/time.h"

namespace orsk {
namespace {

void Blast(const Template* effect, Vec3 center, float radius, float damage) {
    ShowEffect(effect, center);
    for (IDamagable& target : Overlap<IDamagable>(center, radius)) {
        target.TakeDamage(damage, DamageType::Regular);
    }
}

} // namespace

void Meteor::Setup(Vec3 targetPosition, float damageAmount, float impactRadius) {
    Run(Fall(targetPosition, damageAmount, impactRadius));
}

Routine Meteor::Fall(Vec3 target, float damage, float radius) {
    object.LookAt(target);
    do {
        co_await NextFrame();
        // At speed 20 a frame of 0.02 seconds moves it 0.4. MoveTowards stops at the target
        // instead of passing it, so a long frame still ends the loop.
        object.SetPosition(MoveTowards(Position(), target, fallSpeed * Time::Delta()));
    } while (Distance(Position(), target) >= 0.1f);
    Blast(impactEffect, target, radius, damage);
    object.Destroy();
}

void MeteorImpact::Initialize(float damageAmount, float radius, float delay, const Template* vfx) {
    damage = damageAmount;
    impactRadius = radius;
    explosionVFX = vfx;
    After(delay, [this] { Explode(); });
}

void MeteorImpact::Explode() {
    Blast(explosionVFX, Position(), impactRadius, damage);
    object.Destroy();
}

} // namespace orsk
