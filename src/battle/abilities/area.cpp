/*
 * Deals damage in a sphere, spawns optional effects and limits the life of spawned objects, for
 * the abilities to share.
 */
#include "battle/abilities/area.h"

#include "battle/enemies/enemy_motor.h"
#include "core/lifetime/timed_removal.h"
#include "engine/physics/queries.h"
#include "engine/scene/template.h"

namespace orsk {

void HitEnemiesWithin(Vec3 center, float radius, float damage, LayerMask layers) {
    for (EnemyMotor& enemy : Overlap<EnemyMotor>(center, radius, layers)) {
        if (enemy.IsInPlay()) {
            enemy.TakeDamage(damage, DamageType::Regular);
        }
    }
}

Object* ShowEffect(const Template* effect, Vec3 position, Object* parent) {
    return effect ? &Instantiate(*effect, position, {}, parent) : nullptr;
}

// `GetOrAdd` reuses a timer that the object already carries, so its duration is replaced rather
// than joined by a second one.
void SetLifetime(Object& spawned, float seconds) { spawned.GetOrAdd<DestroyAfterDuration>().Duration = seconds; }

} // namespace orsk
