#pragma once

#include "engine/scene/component.h"

namespace orsk {

class Template;

/// A component, on the root of a pooled object, that resets itself between uses.
class IPoolable {
public:
    virtual ~IPoolable() = default;

    /// After the object is activated, and before it is placed.
    virtual void OnGetFromPool() = 0;
    /// Before the object is deactivated.
    virtual void OnReturnToPool() = 0;
};

/// The spare objects of one template. The last one returned is the next one taken.
class ObjectPool final : public Referable {
public:
    ObjectPool(std::string poolKey, const Template& recipe, int defaultCapacity, int maxWaiting);

    /// A waiting object, or else a new one.
    Object& Take();
    /// Keeps the object, or destroys it when the pool is full. A second return does nothing.
    void Return(Object& object);
    void Prewarm(int count);

private:
    Object& Create() const;

    std::string key;
    Ref<const Template> prefab;
    int maxSize;
    std::vector<Ref<Object>> waiting;
};

/// The way home of a pooled object. The pool adds one when the template has none.
class Poolable final : public Component {
public:
    Ref<ObjectPool> Pool;
    std::string PoolKey;
    /// When above 0, the object returns by itself after this many game seconds. Set it before the first frame.
    float maxLifetime = 0;

    /// Does nothing on a hidden object, and destroys one that has no pool.
    void ReturnToPool();

private:
    friend class ObjectPool;

    void Enabled() override;
    void Started() override { SetEnabled(maxLifetime > 0); }
    void Update() override;

    float lifetime = 0;
    /// From the start of a return until the next use.
    bool isReturningToPool = false;
};

/// Lets an event, such as the end of a clip, return the object.
class AutoReturnToPool final : public Component {
public:
    void Return();
};

} // namespace orsk
