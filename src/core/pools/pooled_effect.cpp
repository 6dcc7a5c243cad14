#include "core/pools/pooled_effect.h"

#include "core/pools/object_pool_manager.h"
#include "engine/effects/particle_effect.h"

namespace orsk {

void PlayPooledEffect(const Effect& effect, Vec3 position, float scale, Quat rotation) {
    Object& shown = ObjectPoolManager::Instance()->GetObject(effect, position, rotation);
    shown.SetLocalScale(scale);
    ParticleEffect& particles = *shown.Get<ParticleEffect>();
    particles.ending = ParticleEffect::Ending::Stay;
    particles.OnFinished.AddOnce(*shown.Get<Poolable>(), &Poolable::ReturnToPool);
}

} // namespace orsk
