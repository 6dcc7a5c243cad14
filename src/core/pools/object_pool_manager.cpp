/*
 * Finds pools by key and makes them when they are first needed. GetObject tries an existing pool,
 * then a declared item, then the caller's template, and places the object once the pool has
 * activated it. The map only refers to pools, while the list owns them and never drops one, so an
 * object taken before a reset can still reach its old pool.
 */
#include "core/pools/object_pool_manager.h"

#include "engine/scene/template.h"

namespace orsk {

namespace {

// Of a pool that is made on demand.
constexpr int DefaultCapacity = 10;
constexpr int DefaultMaxSize = 50;

} // namespace

void ObjectPoolManager::Started() {
    for (const PoolItem& item : poolItems) {
        if (item.initializeOnStart) {
            SetUpPool(item);
        }
    }
}

const ObjectPoolManager::PoolItem* ObjectPoolManager::FindItem(std::string_view key) const {
    const auto item = std::ranges::find(poolItems, key, &PoolItem::poolKey);
    return item == poolItems.end() ? nullptr : &*item;
}

ObjectPool& ObjectPoolManager::CreatePool(std::string_view key, const Template& prefab, int defaultCapacity,
                                          int maxSize) {
    // A new key gets an empty entry here, which is filled below. A pool that exists is returned as
    // it is, whatever template and sizes were passed.
    Ref<ObjectPool>& pool = pools[std::string(key)];
    if (!pool) {
        // A list does not move its elements when it grows, so references to earlier pools stay
        // good.
        pool = storage.emplace_back(std::string(key), prefab, defaultCapacity, maxSize);
    }
    return *pool;
}

ObjectPool& ObjectPoolManager::CreatePool(const PoolItem& item) {
    return CreatePool(item.poolKey, *item.prefab, item.defaultCapacity, item.maxSize);
}

void ObjectPoolManager::SetUpPool(const PoolItem& item) {
    // If GetObject made this pool before Started ran, it is kept and only prewarmed.
    ObjectPool& pool = CreatePool(item);
    if (item.prewarmPool) {
        pool.Prewarm(item.prewarmAmount > 0 ? item.prewarmAmount : item.defaultCapacity);
    }
}

void ObjectPoolManager::PrewarmPool(std::string_view key, int count) {
    if (ObjectPool* pool = FindPool(key)) {
        pool->Prewarm(count);
    } else {
        Log::Warning("Cannot prewarm non-existent pool: {0}", key);
    }
}

void ObjectPoolManager::ResetPool(std::string_view key) {
    // The entry must go first, or CreatePool would find the old pool and return it. A pool made
    // from a caller's template has no item to rebuild it from, so its key stays free until
    // GetObject is given a template again.
    if (!pools.Remove(key)) {
        Log::Warning("Cannot reset non-existent pool: {0}", key);
    } else if (const PoolItem* item = FindItem(key)) {
        SetUpPool(*item);
        Log::Info("Pool '{0}' has been reset", key);
    } else {
        Log::Error("No configuration found to reset pool: {0}", key);
    }
}

Object* ObjectPoolManager::GetObject(std::string_view key, Vec3 position, Quat rotation, const Template* prefab) {
    ObjectPool* pool = FindPool(key);
    if (!pool) {
        if (const PoolItem* item = FindItem(key)) {
            pool = &CreatePool(*item);
        } else if (prefab) {
            pool = &CreatePool(key, *prefab, DefaultCapacity, DefaultMaxSize);
        } else {
            Log::Error("Pool with key '{0}' doesn't exist!", key);
            Log::Error("No prefab provided, cannot create pool.");
            return nullptr;
        }
    }
    Object& taken = pool->Take();
    taken.SetPosition(position);
    taken.SetRotation(rotation);
    return &taken;
}

Object& ObjectPoolManager::GetObject(const Template& prefab, Vec3 position, Quat rotation) {
    // Null comes back only when there is no pool, no item and no template, and a template is
    // passed here.
    return *GetObject(prefab.AssetName(), position, rotation, &prefab);
}

void ObjectPoolManager::ReturnObject(Object& pooled, std::string_view poolKey) {
    if (ObjectPool* pool = FindPool(poolKey)) {
        pool->Return(pooled);
    } else {
        Log::Error("Cannot return object to non-existent pool: {0}", poolKey);
        pooled.Destroy();
    }
}

} // namespace orsk
