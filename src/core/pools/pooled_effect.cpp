/*
 * Borrows an effect's object from the scene's pools and sends it back when its particles finish.
 */
#include "core/pools/pooled_effect.h"

#include "core/pools/object_pool_manager.h"
#include "engine/effects/particle_effect.h"

namespace orsk {

void PlayPooledEffect(const Effect& effect, Vec3 position, float scale, Quat rotation) {
    Object& shown = ObjectPoolManager::Instance()->GetObject(effect, position, rotation);
    shown.SetLocalScale(scale);
    ParticleEffect& particles = *shown.Get<ParticleEffect>();
    particles.ending = ParticleEffect::Ending::Stay;
    // A reused object comes through here on every play, so a handler added each time for good
    // would pile up.
    particles.OnFinished.AddOnce(*shown.Get<Poolable>(), &Poolable::ReturnToPool);
}

void PlayPooledEffect(std::string_view name, Vec3 position, float scale, Quat rotation) {
    PlayPooledEffect(Assets::Get<Effect>(name), position, scale, rotation);
}

} // namespace orsk
