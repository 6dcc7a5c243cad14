#pragma once

#include "core/pools/object_pool.h"
#include "engine/base/ordered_map.h"
#include "engine/scene/singleton.h"

namespace orsk {

/// The pools of one scene, by key.
class ObjectPoolManager final : public Singleton<ObjectPoolManager> {
public:
    struct PoolItem {
        std::string poolKey;
        Ref<const Template> prefab;
        int defaultCapacity = 20;
        /// The most objects kept waiting. There is no limit on those in use.
        int maxSize = 100;
        /// False leaves the pool to its first use, without prewarming.
        bool initializeOnStart = true;
        bool prewarmPool = false;
        /// 0 means `defaultCapacity`.
        int prewarmAmount = 0;
    };

    /// The pools that the scene declares. They can be taken from before this component has started.
    std::vector<PoolItem> poolItems;

    /// The key's pool, made now if it has none.
    ObjectPool& CreatePool(std::string_view key, const Template& prefab, int defaultCapacity, int maxSize);
    void PrewarmPool(std::string_view key, int count);
    /// Replaces a declared pool by a fresh one.
    void ResetPool(std::string_view key);

    /// An active object, placed in the world under the parent that it last had. An unknown key gets a pool of
    /// `prefab`; without one that is an error, and gives null.
    Object* GetObject(std::string_view key, Vec3 position, Quat rotation = {}, const Template* prefab = nullptr);
    /// From the pool that bears the template's name.
    Object& GetObject(const Template& prefab, Vec3 position, Quat rotation = {});
    void ReturnObject(Object& pooled, std::string_view poolKey);

private:
    void Started() override;

    ObjectPool* FindPool(std::string_view key) const { return pools.ValueOr(key); }
    const PoolItem* FindItem(std::string_view key) const;
    ObjectPool& CreatePool(const PoolItem& item);
    void SetUpPool(const PoolItem& item);

    OrderedMap<std::string, Ref<ObjectPool>> pools;
    /// Includes pools that were reset, as their objects still return to them.
    std::list<ObjectPool> storage;
};

} // namespace orsk
