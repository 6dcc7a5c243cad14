/*
 * Takes components from their arrival to their last hook. `Welcome` numbers a component and either
 * holds it until the outermost wiring ends or passes it to `Reconcile`, which creates and enables
 * it and queues its start; `RunStarts` then puts it on the rosters that `RunUpdates` and
 * `RunLateUpdates` walk. What is doomed waits in lists until `Bury` runs the last hooks and frees
 * it. Flags on the component, such as `created` and `live`, record what it has already been given,
 * so a repeated call delivers nothing again.
 */
#include "engine/scene/world.h"

#include "engine/scene/walk_ahead.h"

namespace orsk {

// The slot field holds the component's index in `members`, negative while it is off the list, so
// joining twice adds it once.
void World::Roster::Join(Component& component) {
    if (component.*slot < 0) {
        component.*slot = Count(members);
        members.push_back(&component);
    }
}

// Blanks the entry instead of erasing it, so a walk in progress keeps its indices. `Call` closes
// the gaps.
void World::Roster::Leave(Component& component) {
    if (component.*slot >= 0) {
        members[std::exchange(component.*slot, -1)] = nullptr;
    }
}

void World::Roster::Call(void (Component::*hook)(), bool Component::* wanted) {
    // Those that join meanwhile are moved up with the rest, but not called before the next frame.
    int kept = 0;
    for (int i = 0, count = Count(members); i < Count(members); ++i) {
        WalkAhead(members, i);
        if (Component* component = members[i]; i < count && component) {
            (component->*hook)();
            // A component whose flag is off after its hook drops out here, until `Rejoin` finds
            // the flag set again.
            if (!(component->*wanted)) {
                Leave(*component);
            }
        }
        // Read again, as the hook may have left the roster. If B of A, B, C leaves in its own
        // hook, C moves from slot 2 to 1 and the list shrinks to two.
        if (Component* component = members[i]) {
            if (kept != i) {
                component->*slot = kept;
                members[kept] = component;
            }
            ++kept;
        }
    }
    members.resize(kept);
}

void World::RunStarts() {
    for (std::size_t i = 0; i < awaitingStart.size(); ++i) { // a start may add more
        Component* component = awaitingStart[i];
        if (!component) {
            continue;
        }
        // Cleared even when the start is skipped, so a component disabled while waiting is queued
        // anew once it is enabled.
        component->awaitsStart = false;
        if (component->live && !component->IsDoomed()) {
            component->started = true;
            JoinRosters(*component);
            component->Started();
        }
    }
    awaitingStart.clear();
}

void World::RunUpdates() { updates.Call(&Component::Update, &Component::hasUpdate); }

void World::RunLateUpdates() { lateUpdates.Call(&Component::LateUpdate, &Component::hasLateUpdate); }

void World::Bury() {
    std::erase_if(fuses, [](const Fuse& fuse) {
        if (fuse.object && fuse.time <= Time::PreciseNow()) {
            fuse.object->Destroy();
        }
        return !fuse.object;
    });

    // Every hook runs before anything is freed, and a hook may doom more.
    std::size_t objectsDone = 0;
    std::size_t componentsDone = 0;
    // Counted by index because a hook can append to either list.
    while (objectsDone < doomedObjects.size() || componentsDone < doomedComponents.size()) {
        if (componentsDone < doomedComponents.size()) {
            Finish(*doomedComponents[componentsDone++]);
            continue;
        }
        // Hidden components are included, since one created earlier is still owed `Destroyed`.
        for (Component& component : doomedObjects[objectsDone++]->GetAllInChildren<Component>(Hidden::Include)) {
            if (component.IsDoomed()) {
                Finish(component);
            }
        }
    }

    // Runs while the doomed objects still exist, because a component listed here may belong to one
    // of them.
    for (Component* component : doomedComponents) {
        std::erase_if(component->object.components, [&](const auto& other) { return other.get() == component; });
    }
    doomedComponents.clear();
    for (const auto& object : doomedObjects) {
        RetireTree(*object);
    }
    doomedObjects.clear();
}

// Repeats until a pass finds nothing to destroy, since a hook run by `Bury` may add another root.
void World::Unload(bool survivorsToo) {
    for (bool any = true; any;) {
        any = false;
        for (Object& object : root.Children()) {
            if (survivorsToo || !object.survives) {
                object.Destroy();
                any = true;
            }
        }
        Bury();
    }
}

void World::EndWiring() {
    if (--wiringDepth > 0) {
        return;
    }
    Snapshot<Component> wired;
    for (Component* component : held) {
        // Cleared before `Notify`, because `Create` passes over a component that is still held.
        component->held = false;
        wired.Add(*component);
    }
    held.clear();
    Notify(wired);
}

void World::Welcome(Component& component) {
    component.serial = nextSerial++;
    if (wiringDepth > 0) {
        component.held = true;
        held.push_back(&component);
    } else {
        Reconcile(component);
    }
}

// Works in two passes, so that the first `Enabled` hook runs only after `Create` has visited the
// entire batch.
void World::Notify(Snapshot<Component>& components) {
    components.Sort([](const Component& a, const Component& b) { return a.serial < b.serial; });
    for (Component& component : components) {
        Create(component);
    }
    World& world = PerRun<World>();
    for (Component& component : components) {
        world.Reconcile(component);
    }
}

void World::Reconcile(Component& component) {
    Create(component);
    if (component.IsDoomed()) {
        LeaveRosters(component);
    }
    if (!component.enabled || !component.object.active) {
        Disable(component);
        return;
    }
    if (!component.created || component.live || component.IsDoomed()) {
        return;
    }
    component.live = true;
    // A component that has started before goes straight back to the rosters. Otherwise the
    // exchange keeps one that was disabled and enabled while waiting from being queued twice.
    if (component.started) {
        JoinRosters(component);
    } else if (!std::exchange(component.awaitsStart, true)) {
        awaitingStart.emplace_back(component);
    }
    component.Enabled();
}

void World::Rejoin(Component& component) {
    if (component.live && component.started) {
        JoinRosters(component);
    }
}

int World::CountBelow(const Object& object) {
    int count = object.ChildCount();
    for (const auto& child : object.children) {
        count += CountBelow(*child);
    }
    return count;
}

void World::Create(Component& component) {
    if (component.created || component.held || !component.object.active || component.IsDoomed()) {
        return;
    }
    if (component.Admit()) {
        // Set before the hook, so that a `Reconcile` from inside `Created` does not create it
        // again. A component refused by `Admit` keeps it false and so gets no `Destroyed` either.
        component.created = true;
        component.Created();
    } else {
        component.object.Destroy();
    }
}

void World::RetireTree(Object& object) {
    object.Retire();
    for (const auto& component : object.components) {
        component->Retire();
    }
    for (const auto& child : object.children) {
        RetireTree(*child);
    }
}

void World::JoinRosters(Component& component) {
    if (component.IsDoomed()) {
        return;
    }
    if (component.hasUpdate) {
        updates.Join(component);
    }
    if (component.hasLateUpdate) {
        lateUpdates.Join(component);
    }
}

void World::LeaveRosters(Component& component) {
    updates.Leave(component);
    lateUpdates.Leave(component);
}

void World::Disable(Component& component) {
    if (std::exchange(component.live, false)) {
        LeaveRosters(component);
        component.Disabled();
    }
}

// `Disabled` comes before `Destroyed`, and a component that was never created gets neither.
void World::Finish(Component& component) {
    Disable(component);
    if (std::exchange(component.created, false)) {
        component.Destroyed();
    }
}

} // namespace orsk
