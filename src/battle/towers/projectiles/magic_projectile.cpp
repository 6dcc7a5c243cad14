/*
 * Magic bolts and the pool that recycles them. A shooter takes an inactive bolt from GetObject,
 * places, aims and arms it, and then activates it, which sets its speed and starts its lifetime. A
 * hit, the end of that lifetime or leaving the view sends it back.
 */
#include "battle/towers/projectiles/magic_projectile.h"

#include "battle/enemies/enemy_motor.h"
#include "engine/data/archive.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"

namespace orsk {

void MagicProjectileTemplate::Build(Object& root) const {
    BuildLook(root);
    root.layer = Layer::Projectile;
    root.Add<SphereCollider>(radius).Touch(Layer::Enemy | Layer::Ground);
    root.Add<Body>().useGravity = false;
    root.Add<ViewWatcher>();
    root.Add<MagicProjectile>(*this);
}

void MagicProjectileTemplate::Fields(Archive& a) {
    MissileTemplate::Fields(a);
    a("moveSpeed", moveSpeed);
}

void MagicProjectile::Created() {
    Get<Collider>()->OnEnter.Add(*this, &MagicProjectile::Hit);
    Get<ViewWatcher>()->OnLeftView.Add(*this, &MagicProjectile::ReturnToPool);
}

void MagicProjectile::Enabled() {
    Get<Body>()->velocity = object.Forward() * data->moveSpeed;
    Run(Expire());
}

Routine MagicProjectile::Expire() {
    co_await Seconds(data->maxLifetime);
    ReturnToPool();
}

void MagicProjectile::Hit(Collider& other) {
    // A second contact in the same step finds the bolt already returned and must not deal damage
    // again.
    if (!object.IsActive()) {
        return;
    }
    // The ground has no EnemyMotor, so there the bolt only shows its hit.
    if (auto* enemy = other.Get<EnemyMotor>()) {
        enemy->TakeDamage(damageAmount, DamageType::Magic);
    }
    data->ShowHit(Position());
    ReturnToPool();
}

void MagicProjectile::ReturnToPool() { ObjectPoolMagic::Instance()->ReturnObject(object); }

ObjectPoolMagic::ObjectPoolMagic(const MagicProjectileTemplate& prefab, int poolSize) : projectilePrefab(prefab) {
    for (int made = 0; made < poolSize; ++made) {
        AddBolt();
    }
}

Object& ObjectPoolMagic::AddBolt() {
    const Wiring wiring;
    Object& bolt = Instantiate(*projectilePrefab, &object);
    // Deactivated while still being wired, since a bolt flies off as soon as it is enabled.
    bolt.SetActive(false);
    return *pool.emplace_back(bolt);
}

Object& ObjectPoolMagic::GetObject() {
    for (Object* bolt : pool) {
        // An idle bolt is told by its inactive object alone, so activate one before asking for the
        // next, or the same bolt comes back. When none is idle, the pool grows.
        if (bolt && !bolt->IsActive()) {
            return *bolt;
        }
    }
    return AddBolt();
}

void ObjectPoolMagic::ReturnObject(Object& bolt) {
    bolt.SetActive(false);
    bolt.SetParent(&object);
}

} // namespace orsk
