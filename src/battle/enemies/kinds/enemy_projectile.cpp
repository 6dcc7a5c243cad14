/*
 * Flies an enemy's shot and hurts the damagable thing that it touches. Both ways of shooting work
 * out a starting velocity from where the target is at that moment and pass it to Launch; the shot
 * does not follow a target that moves. A hit, the end of its lifetime and leaving the view all
 * lead to End, which returns it to its pool or destroys it.
 */
#include "battle/enemies/kinds/enemy_projectile.h"

#include "battle/enemies/damagable.h"
#include "core/pools/object_pool.h"
#include "core/pools/pooled_effect.h"
#include "engine/data/archive.h"
#include "engine/effects/particle_effect.h"
#include "engine/models/model.h"
#include "engine/models/model_view.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/text/log.h"

namespace orsk {

void EnemyProjectile::Created() {
    Get<Collider>()->OnEnter.Add(*this, &EnemyProjectile::Hit);
    Get<ViewWatcher>()->OnLeftView.Add(*this, &EnemyProjectile::End);
}

// Keeps the motion of this flight out of the next one.
void EnemyProjectile::OnReturnToPool() { rb->Halt(); }

void EnemyProjectile::LinearShoot(float damage, const IDamagable* target, float speed, float lifetime) {
    if (const Object* aim = target ? target->DamagableTransform() : nullptr) {
        Launch(damage, (aim->Position() - Position()).Normalized() * speed, false, lifetime);
    } else {
        Log::Error("EnemyProjectile: Target is null or has no transform!");
        // With nothing to aim at, it is lobbed forwards and upwards and left to fall.
        Launch(damage, (object.Forward() + Vec3::Up / 2) * speed, true, lifetime);
    }
}

void EnemyProjectile::CurvedShoot(float damage, const IDamagable* target, float speed, float lifetime) {
    const Object* aim = target ? target->DamagableTransform() : nullptr;
    const Vec3 way = aim ? (aim->Position() - Position()).WithY(0) : Vec3::Zero;
    // Without a target, or with one straight above or below, the level distance is zero and the
    // division by the flight time would fail. The straight shot handles both cases.
    if (way.Normalized() == Vec3::Zero) {
        LinearShoot(damage, target, speed, lifetime);
        return;
    }
    const float flight = way.Length() / speed;
    // Solves rise * t + g * t * t / 2 = arcHeight for the rise. At distance 10, speed 10 and a
    // gravity of -10, t is 1 and an arcHeight of 2 gives a rise of 7. So arcHeight is how far
    // above its start the shot is on reaching the target's distance, not the top of the arc.
    const float rise = (arcHeight - 0.5f * Gravity.y * flight * flight) / flight;
    Launch(damage, (way.Normalized() * speed).WithY(rise), true, lifetime);
}

// Overwrites everything that an earlier flight of a pooled shot set, gravity and remaining time
// included.
void EnemyProjectile::Launch(float damage, Vec3 velocity, bool falls, float lifetime) {
    hitDamage = damage;
    rb->velocity = velocity;
    rb->useGravity = falls;
    object.SetRotation(Quat::LookAlong(velocity));
    timeLeft = lifetime;
}

void EnemyProjectile::Update() {
    // Gravity bends the path, so the shot is turned along it each frame.
    object.SetRotation(Quat::LookAlong(rb->velocity));
    if ((timeLeft -= Time::Delta()) <= 0) {
        End();
    }
}

void EnemyProjectile::End() {
    if (auto* pooled = Get<Poolable>()) {
        pooled->ReturnToPool();
    } else {
        object.Destroy();
    }
}

void EnemyProjectile::Hit(Collider& other) {
    auto* victim = other.Get<IDamagable>();
    // Touches are ignored once the shot is inactive or doomed, so that one shot does not hurt
    // several victims.
    if (!victim || !object.IsActive() || object.IsDoomed()) {
        return;
    }
    victim->TakeDamage(hitDamage, DamageType::Regular);
    if (hitVFXPrefab) {
        PlayPooledEffect(*hitVFXPrefab, Position());
    }
    End();
}

void EnemyProjectileTemplate::Build(Object& root) const {
    root.layer = Layer::EnemyProjectile;
    AddModel(root, *model);
    // Created looks up the collider and the view watcher on this object, so both have to be here
    // by then.
    root.Add<SphereCollider>(0.4f);
    root.Add<ViewWatcher>();
    auto& shot = root.Add<EnemyProjectile>();
    shot.rb = root.Add<Body>();
    shot.hitVFXPrefab = hitVFXPrefab;
    shot.arcHeight = arcHeight;
}

void EnemyProjectileTemplate::Fields(Archive& a) {
    a.Require("model", model)("hitVFXPrefab", hitVFXPrefab)("arcHeight", arcHeight);
}

} // namespace orsk
