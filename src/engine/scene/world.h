#pragma once

#include "engine/scene/component.h"

namespace orsk {

/// Owns the objects and delivers their hooks. Internal to the engine and its tools.
class World {
public:
    Object& Root() { return root; }
    int ObjectCount() const { return CountBelow(root); }

    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    /// Destroys what is doomed, and whatever that dooms in turn.
    void Bury();
    /// Destroys every root, or those that do not survive scene loads.
    void Unload(bool survivorsToo);

    void BeginWiring() { ++wiringDepth; }
    void EndWiring();
    void Welcome(Component& component);
    /// Delivers the hooks that a change of activation owes, in the order in which the components were added.
    static void Notify(Snapshot<Component>& components);
    /// Enables or disables the component if its state asks for that. Safe to call at any time, and twice.
    void Reconcile(Component& component);
    /// Puts a live component back on the lists of the hooks that it asks for again.
    void Rejoin(Component& component);

    void Condemn(std::unique_ptr<Object> object) { doomedObjects.push_back(std::move(object)); }
    void Condemn(Component& component) {
        doomedComponents.emplace_back(component);
        LeaveRosters(component);
    }
    void CondemnLater(Object& object, float seconds) { fuses.push_back({object, Time::PreciseNow() + seconds}); }

private:
    /// The components that get one of the per-frame hooks. Leaving it mid-frame only blanks a slot.
    class Roster {
    public:
        explicit Roster(std::int32_t Component::* slotField) : slot(slotField) {}
        void Join(Component& component);
        void Leave(Component& component);
        void Call(void (Component::*hook)(), bool Component::* wanted);

    private:
        std::int32_t Component::* slot;
        std::vector<Component*> members;
    };

    struct Fuse {
        Ref<Object> object;
        double time;
    };

    static int CountBelow(const Object& object);
    static void Create(Component& component);
    static void RetireTree(Object& object);
    void JoinRosters(Component& component);
    /// A doomed component is called no more, though its last hooks wait for the end of the frame.
    void LeaveRosters(Component& component);
    void Disable(Component& component);
    void Finish(Component& component);

    Object root;
    Roster updates{&Component::updateSlot};
    Roster lateUpdates{&Component::lateUpdateSlot};
    std::vector<Ref<Component>> awaitingStart;
    std::vector<Component*> held;
    std::vector<std::unique_ptr<Object>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<Fuse> fuses;
    std::uint64_t nextSerial = 0;
    int wiringDepth = 0;
};

} // namespace orsk
