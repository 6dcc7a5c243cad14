#pragma once

#include "engine/scene/component.h"

namespace orsk {

/// Base of a component with one live instance, which dies with its scene: `class Foo : public Singleton<Foo>`.
///
/// `Instance` is set from the moment the component is added, so hooks need no order to find each other. A second
/// one destroys its object and gets no hook.
template <class T> class Singleton : public Component {
public:
    /// Null when there is none.
    static T* Instance() { return static_cast<T*>(instance.Get()); }

protected:
    Singleton() {
        if (!instance || instance->IsDoomed()) {
            instance = this;
        }
    }

private:
    bool Admit() final { return instance == this; }

    static inline Ref<Singleton> instance;
};

/// Base of a singleton that survives scene loads. Builders ask for it with `Ensure`, so it is made once, and hand
/// it the widgets of their own scene each time.
template <class T> class Survivor : public Singleton<T> {
public:
    static T& Ensure() {
        T* existing = Singleton<T>::Instance();
        return existing && !existing->IsDoomed() ? *existing : NewObject("Survivor").template Add<T>();
    }

protected:
    Survivor() { this->object.SurviveSceneLoads(); }
};

} // namespace orsk
