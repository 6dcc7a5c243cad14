#pragma once

#include "engine/scene/singleton.h"
#include "engine/scene/template.h"

namespace orsk::dev {

/// The copies of one template, kept below the pool's object. Those that are hidden are free.
template <class Pool> class SingleTemplatePool : public Singleton<Pool> {
public:
    Ref<const Template> projectilePrefab;
    int poolSize = 20;

    /// The oldest free copy, or else a new one. It stays hidden, and so free, until the caller activates it.
    Object& GetObject() {
        for (Object* copy : pooledObjects) {
            if (copy && !copy->IsActive()) {
                return *copy;
            }
        }
        return AddCopy();
    }

    void ReturnObject(Object& obj) const {
        obj.SetActive(false);
        obj.SetParent(&this->object);
    }

private:
    void Created() override {
        for (int i = 0; i < poolSize; ++i) {
            AddCopy();
        }
    }

    Object& AddCopy() {
        const Wiring wiring;
        Object& copy = Instantiate(*projectilePrefab, &this->object);
        copy.SetActive(false);
        pooledObjects.emplace_back(copy);
        return copy;
    }

    std::vector<Ref<Object>> pooledObjects;
};

/// The early battle's arrows and bombs, each kind in a pool of its own.
class ObjectPool final : public SingleTemplatePool<ObjectPool> {};
class ObjectPoolBomb final : public SingleTemplatePool<ObjectPoolBomb> {};

/// Fires from `ObjectPool`. All three shots together make a fan.
class TriProjectileTower final : public Component {
public:
    Ref<Object> firePoint;

    void rotateProjectile() const { Fire(0); }
    void rotateProjectile1() const { Fire(5); }
    void rotateProjectile2() const { Fire(-5); }

private:
    void Fire(float degrees) const {
        Object& shot = ObjectPool::Instance()->GetObject();
        shot.SetPosition(firePoint->Position());
        shot.SetRotation(firePoint->Rotation() * Quat::Euler(0, degrees, 0));
        shot.SetActive(true);
    }
};

} // namespace orsk::dev
