/*
 * Lends out spare objects and takes them back, with a flag on each object's Poolable that says
 * which side it is on. Take clears the flag, activates the object and then calls its IPoolable
 * parts; Return sets the flag, calls the parts and then deactivates it. An object that goes home
 * by itself comes through ReturnToPool, which reaches Return directly by Pool or, without one, by
 * key through the manager.
 */
#include "core/pools/object_pool.h"

#include "core/pools/object_pool_manager.h"
#include "engine/scene/template.h"

namespace orsk {

namespace {

bool IsUsable(const Object* spare) { return spare && !spare->IsDoomed(); }

} // namespace

ObjectPool::ObjectPool(std::string poolKey, const Template& recipe, int defaultCapacity, int maxWaiting)
    : key(std::move(poolKey)), prefab(recipe), maxSize(maxWaiting) {
    waiting.reserve(Max(defaultCapacity, 0));
}

Object& ObjectPool::Create() const {
    const Wiring wiring;
    Object& created = Instantiate(*prefab);
    created.GetOrAdd<Poolable>().PoolKey = key;
    return created;
}

Object& ObjectPool::Take() {
    Object* taken = nullptr;
    // A spare may have been destroyed with its parent while it waited.
    while (!waiting.empty() && !IsUsable(taken)) {
        taken = waiting.back();
        waiting.pop_back();
    }
    // The loop also ends when the list runs dry, perhaps on a destroyed spare, so the last one is
    // tested again.
    Object& object = IsUsable(taken) ? *taken : Create();
    Poolable& poolable = *object.Get<Poolable>();
    poolable.Pool = this;
    poolable.isReturningToPool = false;
    object.SetActive(true);
    for (IPoolable& part : object.GetAll<IPoolable>()) {
        part.OnGetFromPool();
    }
    return object;
}

void ObjectPool::Return(Object& object) {
    // Marks and tests in one step, so a part that calls ReturnToPool from its OnReturnToPool is
    // ignored.
    if (std::exchange(object.GetOrAdd<Poolable>().isReturningToPool, true)) {
        Log::Warning("{0} has already been returned to the pool '{1}'", object.name, key);
        return;
    }
    for (IPoolable& part : object.GetAll<IPoolable>()) {
        part.OnReturnToPool();
    }
    object.SetActive(false);
    // Destroyed spares still count, so they are cleared out before a full list costs this object
    // its place.
    if (Count(waiting) >= maxSize) {
        std::erase_if(waiting, [](const Object* spare) { return !IsUsable(spare); });
    }
    if (Count(waiting) < maxSize) {
        waiting.emplace_back(object);
    } else {
        object.Destroy();
    }
}

void ObjectPool::Prewarm(int count) {
    // All are taken before any is returned, or the same object would come out each time. With 3
    // usable spares, Prewarm(5) makes 2 more.
    Snapshot<Object> taken;
    for (int i = 0; i < count; ++i) {
        Object& object = Take();
        object.SetActive(false);
        taken.Add(object);
    }
    for (Object& object : taken) {
        Return(object);
    }
}

void Poolable::Enabled() { lifetime = 0; }

void Poolable::Update() {
    lifetime += Time::Delta();
    if (lifetime >= maxLifetime) {
        ReturnToPool();
    }
}

void Poolable::ReturnToPool() {
    if (isReturningToPool || !object.IsActive() || object.IsDoomed()) {
        return;
    }
    if (Pool) {
        Pool->Return(object);
    } else if (PoolKey.empty() || !ObjectPoolManager::Instance()) {
        Log::Warning("Object has no pool reference. Destroying instead.{0}", object.name);
        object.Destroy();
    } else {
        ObjectPoolManager::Instance()->ReturnObject(object, PoolKey);
        Log::Trace("Returned to pool using PoolKey: {0}", PoolKey);
    }
}

void AutoReturnToPool::Return() {
    if (auto* poolable = Get<Poolable>()) {
        poolable->ReturnToPool();
    }
}

} // namespace orsk
