/*
 * Keeps the scene tree: who owns whom, what is switched on or doomed, where it stands, and which
 * components it carries. A parent owns its children, so a change of place takes the object out
 * through LeaveParent and hands the pointer on, to another list or, on destruction, to World.
 * Activation and doom flow down through InheritState, and the components affected are notified
 * afterwards. World poses are worked out on demand: a move marks the object and its recently read
 * descendants stale, and RefreshPose computes them at the next read.
 */
#include "engine/scene/object.h"

#include "engine/scene/component.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace orsk {
namespace {

// These two values lie far below any real offset within an object. The second one remembers a
// failed cast, so that it is not tried again either.
constexpr std::ptrdiff_t NotAskedYet = std::numeric_limits<std::ptrdiff_t>::min();
constexpr std::ptrdiff_t Unrelated = NotAskedYet + 1;

template <class Match> void Collect(const Object& parent, Hidden hidden, Snapshot<Object>& found, const Match& match) {
    for (Object& child : parent.Children()) {
        if (child.IsActive() || hidden == Hidden::Include) {
            if (match(child)) {
                found.Add(child);
            }
            Collect(child, hidden, found, match);
        }
    }
}

/// Most objects stand in a folder at the origin, and are spared the arithmetic.
bool IsIdentity(const Pose& pose) {
    const Vec3 p = pose.position;
    const Quat r = pose.rotation;
    const Vec3 s = pose.scale;
    return p.x == 0 && p.y == 0 && p.z == 0 && r.x == 0 && r.y == 0 && r.z == 0 && r.w == 1 && s.x == 1 && s.y == 1 &&
           s.z == 1;
}

Object* FirstNamed(const Object& parent, std::string_view name, Hidden hidden) {
    Snapshot<Object> found;
    Collect(parent, hidden, found, [&](const Object& object) { return object.name == name; });
    return found.First();
}

} // namespace

// Components of one kind share a concrete class, so the distance to the wanted type is the same
// for all of them and one cast per kind will do. An interface found 48 bytes into the first is
// taken as address + 48 for the next.
void* detail::ComponentCast::operator()(Component& component) {
    if (component.kind >= offsets.size()) {
        offsets.resize(component.kind + 1, NotAskedYet);
    }
    char* address = reinterpret_cast<char*>(&component);
    std::ptrdiff_t& offset = offsets[component.kind];
    if (offset == NotAskedYet) {
        void* found = cast(component);
        offset = found ? static_cast<char*>(found) - address : Unrelated;
    }
    return offset == Unrelated ? nullptr : address + offset;
}

std::uint16_t detail::NextComponentKind() {
    static std::uint16_t kinds = 0;
    return kinds++;
}

Object::~Object() = default;

// While `rest` holds anything, `first` is full, so the gap is closed from the front of `rest`.
// With A, B, C in `first` and D, E in `rest`, removing B leaves A, C, D and E, and `near` stays 3.
void Object::FreshChildren::Remove(const Object* child) {
    const auto listed = first.begin() + near;
    if (const auto at = std::find(first.begin(), listed, child); at != listed) {
        std::move(at + 1, listed, at);
        if (rest.empty()) {
            --near;
        } else {
            first.back() = rest.front();
            rest.erase(rest.begin());
        }
        return;
    }
    std::erase(rest, child);
}

void Object::SetActive(bool on) {
    if (activeSelf != on) {
        activeSelf = on;
        parent->NoteChildrenChanged();
        RefreshActivation();
    }
}

void Object::RefreshActivation() {
    Snapshot<Component> affected;
    // The whole branch gets its new state before the first hook runs, so no hook meets a
    // half-changed branch.
    InheritState(affected);
    World::Notify(affected);
}

void Object::InheritState(Snapshot<Component>& affected) {
    const bool nowActive = activeSelf && parent->active;
    const bool nowDoomed = doomedSelf || parent->doomed;
    // Below here the flags depend on these two and on each child's own, so an unchanged pair ends
    // the walk.
    if (nowActive == active && nowDoomed == doomed) {
        return;
    }
    active = nowActive;
    doomed = nowDoomed;
    for (const auto& component : components) {
        if (!active) {
            component->StopAllRoutines();
        }
        affected.Add(*component);
    }
    for (const auto& child : children) {
        child->InheritState(affected);
    }
}

void Object::Destroy() {
    if (!doomed) {
        // Set before leaving, so that a pose read on the way out does not list the object with its
        // parent again.
        doomedSelf = true;
        PerRun<World>().Condemn(LeaveParent());
        RefreshActivation();
    }
}

void Object::DestroyAfter(float seconds) { PerRun<World>().CondemnLater(*this, seconds); }

void Object::DestroyChildren() {
    // Walks a snapshot, because Destroy takes the child out of the live list.
    for (Object& child : Children()) {
        child.Destroy();
    }
}

void Object::SurviveSceneLoads() {
    survives = true;
    if (Parent()) {
        SetParent(nullptr);
    }
}

Object& Object::Root() { return Parent() ? parent->Root() : *this; }

void Object::SetParent(Object* newParent, Keep keep) {
    Object& target = newParent ? *newParent : SceneRoot();
    if (target.IsWithin(*this)) {
        Log::Error("[Object] '{0}' cannot become a child of its own descendant '{1}'.", name, target.name);
        return;
    }
    // A destroyed object is no longer in its parent's list, where LeaveParent would look for it.
    // One that is doomed only through its parent may still move out, and InheritState then works
    // out its doom anew.
    if (doomedSelf) {
        return;
    }
    if (keep == Keep::World && &target != parent) {
        // Needs the old parent, so it comes before leaving. Under the same parent `local` is kept
        // as it is, free of rounding.
        local = WorldPose().RelativeTo(target.WorldPose());
    }
    std::unique_ptr<Object> self = LeaveParent();
    target.children.push_back(std::move(self));
    target.freshChildren.Reserve(target.children.capacity());
    parent = &target;
    InvalidatePose();
    for (const auto& component : components) {
        component->Reparented(keep);
    }
    RefreshActivation();
}

void Object::NoteChildrenChanged() const {
    for (const auto& component : components) {
        component->ChildrenChanged();
    }
}

std::unique_ptr<Object> Object::LeaveParent() {
    // An up-to-date pose has to be listed with the parent, or the parent's moves would not reach
    // it. Taking the object off the list therefore makes it stale, and the next read lists it
    // again. The object must still be among the parent's children when this is called.
    if (std::exchange(listedFresh, false)) {
        parent->freshChildren.Remove(this);
        InvalidatePose();
    }
    const auto place = parent->children.begin() + SiblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    parent->children.erase(place);
    parent->NoteChildrenChanged();
    return self;
}

Object& Object::AddChild(std::string childName, Vec3 localPosition) {
    Object& child = *children.emplace_back(new Object);
    // Made now, so that reading the poses of the children allocates nothing later.
    freshChildren.Reserve(children.capacity());
    child.name = std::move(childName);
    child.local.position = localPosition;
    child.parent = this;
    child.active = active;
    child.doomed = doomed;
    return child;
}

Snapshot<Object> Object::Children() const {
    Snapshot<Object> snapshot;
    for (const auto& child : children) {
        snapshot.Add(*child);
    }
    return snapshot;
}

Object* Object::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : children) {
        // Only the first child with a matching name is followed, even when the rest of the path
        // leads nowhere below it.
        if (child->name == path.substr(0, slash)) {
            return slash == std::string_view::npos ? child.get() : child->FindChild(path.substr(slash + 1));
        }
    }
    return nullptr;
}

Object* Object::FindDescendant(std::string_view descendantName) const {
    return FirstNamed(*this, descendantName, Hidden::Include);
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

int Object::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(parent->children, this, &std::unique_ptr<Object>::get) -
                            parent->children.begin());
}

void Object::SetSiblingIndex(int index) {
    if (!doomedSelf) {
        std::unique_ptr<Object> self = LeaveParent();
        // The count is taken after the object has left, so the index is its final place. Moving A
        // to 2 in A, B, C, D gives B, C, A, D, and a huge index is clamped to 3, the end.
        parent->children.insert(parent->children.begin() + Clamp(index, 0, parent->ChildCount()), std::move(self));
    }
}

std::string Object::Path() const { return Parent() ? parent->Path() + '/' + name : name; }

void Object::SetPosition(Vec3 position) {
    const Pose& above = parent->WorldPose();
    SetLocalPosition(IsIdentity(above) ? position : above.ApplyInverse(position));
}

void Object::SetRotation(Quat rotation) {
    const Pose& above = parent->WorldPose();
    SetLocalRotation(IsIdentity(above) ? rotation : above.rotation.Inverse() * rotation);
}

void Object::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = Quat::AngleAxis(degrees, axis);
    SetPosition(point + turn * (Position() - point));
    SetRotation((turn * Rotation()).Normalized());
}

void Object::LookAt(Vec3 point) {
    if (const Vec3 direction = (point - Position()).Normalized(); direction != Vec3::Zero) {
        SetRotation(Quat::LookAlong(direction));
    }
}

// A stale object has only stale descendants, so moving it again costs nothing until its pose is read. Nor does a move
// visit children whose poses nobody has read since the last.
void Object::MarkPoseStale() {
    poseStale = true;
    // Stopping at the last watcher spares a walking enemy a dozen cache misses.
    for (int i = 0, untold = poseWatchers; untold > 0 && i < Count(components); ++i) {
        if (components[i]->watchesPose) {
            components[i]->Moved();
            --untold;
        }
    }
    // Marking a child only takes note, so nobody reads a pose meanwhile.
    freshChildren.ForEach([](Object* child) {
        child->listedFresh = false;
        child->InvalidatePose();
    });
    // A child that listed itself during the walk would be dropped here with `listedFresh` still
    // set, and later moves would miss it. That is why Moved must not read poses.
    freshChildren.Clear();
}

const Pose& Object::RefreshPose() const {
    if (const Pose* above = parent ? &parent->WorldPose() : nullptr; above && !IsIdentity(*above)) {
        world = *above * local;
    } else {
        world = local;
    }
    // A doomed object has left its parent's children, though it keeps its place in the world until it is gone.
    if (parent && !doomedSelf && !std::exchange(listedFresh, true)) {
        // An object that moved by itself is stale but still listed. The flag prevents a second
        // entry, which keeps the list within the room reserved for it.
        parent->freshChildren.Add(const_cast<Object*>(this));
    }
    poseStale = false;
    return world;
}

void Object::Attach(Component* component, std::uint16_t kind) {
    // Set before Welcome, whose hooks may look up components, and the cast goes by kind.
    component->kind = kind;
    components.emplace_back(component);
    PerRun<World>().Welcome(*component);
}

void* Object::FindComponent(detail::ComponentCast& cast, std::vector<void*>* all) const {
    for (const auto& component : components) {
        if (void* found = component->doomed ? nullptr : cast(*component)) {
            if (!all) {
                return found;
            }
            all->push_back(found);
        }
    }
    // Also the result when `all` has collected matches. FindInChildren relies on this: its loop
    // runs on while nothing is returned, and so reaches the remaining children.
    return nullptr;
}

void* Object::FindInChildren(detail::ComponentCast& cast, Hidden hidden, std::vector<void*>* all) const {
    void* found = FindComponent(cast, all);
    for (auto child = children.begin(); !found && child != children.end(); ++child) {
        // Asks for the child's own switch only, so a search that starts at a hidden object still
        // finds what is switched on beneath it.
        if ((*child)->activeSelf || hidden == Hidden::Include) {
            found = (*child)->FindInChildren(cast, hidden, all);
        }
    }
    return found;
}

Wiring::Wiring() { PerRun<World>().BeginWiring(); }

Wiring::~Wiring() { PerRun<World>().EndWiring(); }

Object& SceneRoot() { return PerRun<World>().Root(); }

Object* FindNamed(std::string_view name, Hidden hidden) { return FirstNamed(SceneRoot(), name, hidden); }

Snapshot<Object> FindTagged(std::string_view tag) {
    Snapshot<Object> found;
    Collect(SceneRoot(), Hidden::Skip, found, [&](const Object& object) { return object.tag == tag; });
    return found;
}

} // namespace orsk
