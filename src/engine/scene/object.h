#pragma once

#include "engine/base/ref.h"
#include "engine/base/snapshot.h"
#include "engine/math/vector.h"
#include "engine/scene/layer.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace orsk {

class Component;

/// Whether a search also looks at inactive objects.
enum class Hidden { Skip, Include };
/// Which pose an object keeps when its parent changes.
enum class Keep { World, Local };

namespace detail {

/// Casts components to one class or interface, remembering the answer for each concrete class.
class ComponentCast {
public:
    constexpr explicit ComponentCast(void* (*function)(Component&)) : cast(function) {}
    void* operator()(Component& component);

private:
    void* (*cast)(Component&);
    std::vector<std::ptrdiff_t> offsets;
};

template <class T>
inline constinit ComponentCast castTo{
    [](Component& component) -> void* { return dynamic_cast<std::remove_const_t<T>*>(&component); }};

std::uint16_t NextComponentKind();

} // namespace detail

/// A node of the scene: a name, a pose, ordered children and the components that give it behaviour.
class Object final : public Referable {
public:
    Object(const Object&) = delete;
    ~Object() override;

    std::string name;
    std::string tag;
    Layer layer = Layer::Default;

    // ---- Activation and lifetime

    /// True when this object and all its parents are switched on.
    bool IsActive() const { return active; }
    bool IsActiveSelf() const { return activeSelf; }
    /// Takes effect at once: the hooks have run when this returns.
    void SetActive(bool on);

    /// Dooms the object and its children. They leave their parent now and are destroyed at the end of the frame.
    void Destroy();
    /// In game time, hidden or not. The earliest request wins.
    void DestroyAfter(float seconds);
    void DestroyChildren();
    bool IsDoomed() const { return doomed; }
    /// Makes this a root that scene loads leave alone.
    void SurviveSceneLoads();

    // ---- Hierarchy

    Object* Parent() const { return parent && parent->parent ? parent : nullptr; }
    Object& Root();
    /// Null makes it a root. It becomes the last child, also of the parent that it already has.
    void SetParent(Object* newParent, Keep keep = Keep::World);
    Object& AddChild(std::string childName, Vec3 localPosition = {});

    int ChildCount() const { return Count(children); }
    Object& Child(int index) const { return *children.at(index); }
    Snapshot<Object> Children() const;
    /// A descendant by path, such as "Panel/Title", hidden or not.
    Object* FindChild(std::string_view path) const;
    /// The first descendant of that name at any depth, hidden or not.
    Object* FindDescendant(std::string_view descendantName) const;
    /// True for the ancestor itself too.
    bool IsWithin(const Object& ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }
    /// "Canvas/Panel/Title"
    std::string Path() const;

    // ---- Pose

    const Pose& LocalPose() const { return local; }
    Vec3 LocalPosition() const { return local.position; }
    Quat LocalRotation() const { return local.rotation; }
    Vec3 LocalScale() const { return local.scale; }
    void SetLocalPose(const Pose& pose) { local = pose, InvalidatePose(); }
    void SetLocalPosition(Vec3 position) { local.position = position, InvalidatePose(); }
    void SetLocalRotation(Quat rotation) { local.rotation = rotation, InvalidatePose(); }
    void SetLocalScale(Vec3 scale) { local.scale = scale, InvalidatePose(); }
    void SetLocalScale(float scale) { SetLocalScale(Vec3::All(scale)); }

    const Pose& WorldPose() const { return poseStale ? RefreshPose() : world; }
    Vec3 Position() const { return WorldPose().position; }
    Quat Rotation() const { return WorldPose().rotation; }
    Vec3 WorldScale() const { return WorldPose().scale; }
    Vec3 Forward() const { return Rotation() * Vec3::Forward; }
    Vec3 Right() const { return Rotation() * Vec3::Right; }
    Vec3 Up() const { return Rotation() * Vec3::Up; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void Translate(Vec3 by) { SetPosition(Position() + by); }
    /// About its own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation((local.rotation * Quat::Euler(degrees)).Normalized()); }
    void RotateAround(Vec3 point, Vec3 axis, float degrees);
    void LookAt(Vec3 point);

    // ---- Components. `T` is a class or an interface; a look-up gives null when there is none.

    /// Outside a `Wiring` scope the new component's first hooks run before this returns.
    template <class T, class... Args> T& Add(Args&&... arguments) {
        static const std::uint16_t kind = detail::NextComponentKind();
        receiving = this;
        T* component = new T(std::forward<Args>(arguments)...);
        Attach(component, kind);
        return *component;
    }

    template <class T> T* Get() const { return static_cast<T*>(FindComponent(detail::castTo<T>)); }
    template <class T> T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }
    /// On this object or the nearest parent.
    template <class T> T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }
    /// On this object or a descendant, depth first.
    template <class T> T* GetInChildren(Hidden hidden = Hidden::Skip) const {
        return static_cast<T*>(FindInChildren(detail::castTo<T>, hidden, nullptr));
    }
    template <class T> Snapshot<T> GetAll() const {
        Snapshot<T> found;
        FindComponent(detail::castTo<T>, &found.items);
        return found;
    }
    template <class T> Snapshot<T> GetAllInChildren(Hidden hidden = Hidden::Skip) const {
        Snapshot<T> found;
        FindInChildren(detail::castTo<T>, hidden, &found.items);
        return found;
    }

private:
    friend class Component;
    friend class World;

    Object() = default;

    void Attach(Component* component, std::uint16_t kind);
    /// Returns the first match, or with `all` collects every match.
    void* FindComponent(detail::ComponentCast& cast, std::vector<void*>* all = nullptr) const;
    void* FindInChildren(detail::ComponentCast& cast, Hidden hidden, std::vector<void*>* all) const;
    std::unique_ptr<Object> LeaveParent();
    void NoteChildrenChanged() const;
    void RefreshActivation();
    void InheritState(Snapshot<Component>& affected);
    void InvalidatePose() {
        if (!poseStale) {
            MarkPoseStale();
        }
    }
    void MarkPoseStale();
    const Pose& RefreshPose() const;

    /// The object whose component is being constructed.
    static inline Object* receiving = nullptr;

    bool activeSelf = true;
    bool active = true;
    bool doomedSelf = false;
    bool doomed = false;
    bool survives = false;
    std::uint8_t poseWatchers = 0;
    mutable bool poseStale = true;
    /// In the parent's `freshChildren`.
    mutable bool listedFresh = false;
    mutable Pose world;
    Pose local;
    Object* parent = nullptr;
    std::vector<std::unique_ptr<Object>> children;
    /// The children whose poses have been read since this last moved: the only ones that a move has to visit.
    ///
    /// The first few stand in the object itself, which spares a moving object with a child or two the fetch of a
    /// list of its own in every frame.
    class FreshChildren {
    public:
        void Reserve(std::size_t count) { rest.reserve(count > Inline ? count - Inline : 0); }
        void Add(Object* child) {
            if (near < Inline) {
                first[near++] = child;
            } else {
                rest.push_back(child);
            }
        }
        /// Keeps the order of the rest.
        void Remove(const Object* child);
        void Clear() { near = 0, rest.clear(); }
        template <class Visit> void ForEach(Visit visit) const {
            for (int i = 0; i < near; ++i) {
                visit(first[i]);
            }
            for (Object* child : rest) {
                visit(child);
            }
        }

    private:
        static constexpr int Inline = 3;
        std::array<Object*, Inline> first{};
        /// How many of `first` are taken. `rest` is empty until all are.
        int near = 0;
        std::vector<Object*> rest;
    };
    mutable FreshChildren freshChildren;
    std::vector<std::unique_ptr<Component>> components;
};

/// Holds back the hooks of every component added while it lives. They run, in the order added, when the outermost
/// scope ends, so that a builder can set its references first. Scenes and templates are built inside one.
class Wiring {
public:
    Wiring();
    Wiring(const Wiring&) = delete;
    ~Wiring();
};

/// The unnamed object above all roots.
Object& SceneRoot();

inline Object& NewObject(std::string name, Vec3 position = {}) {
    return SceneRoot().AddChild(std::move(name), position);
}

// Searches of the whole scene, in hierarchy order. They are not for every frame.
template <class T> T* Find(Hidden hidden = Hidden::Skip) { return SceneRoot().GetInChildren<T>(hidden); }
template <class T> Snapshot<T> FindAll(Hidden hidden = Hidden::Skip) { return SceneRoot().GetAllInChildren<T>(hidden); }
Object* FindNamed(std::string_view name, Hidden hidden = Hidden::Skip);
Snapshot<Object> FindTagged(std::string_view tag);

} // namespace orsk
