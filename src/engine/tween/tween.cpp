/*
 * Creates tweens, configures them through chained calls, and finds them again by target or id.
 * `Make` puts the state in the list of the run's `TweenPlayer`, which owns it, while a `Tween` is
 * a handle that refers to it. Nearly every setter goes through `Edit`, which does nothing once the
 * state is gone or dead, so old handles may still be called. The factories for objects supply a
 * pair of functions to read and write the value, then adjust the path where the motion is not a
 * plain one. Freed states are recycled through a pool.
 */
#include "engine/tween/tween.h"

#include "engine/math/random.h"
#include "engine/scene/object.h"
#include "engine/tween/tween_state.h"

namespace orsk {
namespace {

using Path = TweenState::Path;

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORSK_ADDRESS_SANITIZER
#endif
#endif

/// Freed tweens, kept for the next ones.
class SpareTweens {
public:
    // Recycled memory would hide a use after free from the address sanitizer, so the pool is
    // bypassed in builds that have it.
    static constexpr bool Kept =
#if defined(ORSK_ADDRESS_SANITIZER) || defined(__SANITIZE_ADDRESS__)
        false;
#else
        true;
#endif

    // Room for the full pool is reserved at once, so `Give` never has to allocate inside the
    // `noexcept` operator delete.
    SpareTweens() { spares.reserve(Most); }

    // Memory from the pool and from the allocator is alike in size and origin, so `Give` may later
    // keep or free either.
    void* Take() {
        if (spares.empty()) {
            return ::operator new(sizeof(TweenState));
        }
        void* memory = spares.back();
        spares.pop_back();
        return memory;
    }

    void Give(void* memory) {
        if (spares.size() < Most) {
            spares.push_back(memory);
        } else {
            ::operator delete(memory);
        }
    }

private:
    static constexpr std::size_t Most = 512;
    std::vector<void*> spares;
};

/// Never destroyed: tweens may end after the statics.
SpareTweens& Spares() {
    static auto* spares = new SpareTweens;
    return *spares;
}

Vec3 TurnOf(const Object& object) { return object.LocalRotation().EulerAngles(); }
void SetTurn(Object& object, Vec3 degrees) { object.SetLocalRotation(Quat::Euler(degrees)); }
void SetScale(Object& object, Vec3 scale) { object.SetLocalScale(scale); }

// Both closures hold a plain reference to the target, so they may be called only while it is
// alive. The target is also passed to `Value` as the tween's target.
template <auto Get, auto Set, class T> Tween OfObject(Object& target, T to, float seconds) {
    return Tween::Value(
        target, [&target] { return std::invoke(Get, target); }, [&target](T value) { std::invoke(Set, target, value); },
        to, seconds);
}

/// Leaves the other two axes to whatever else moves them.
template <auto Get, auto Set> Tween OfAxis(Object& target, Axis axis, float to, float seconds) {
    static constexpr float Vec3::* Parts[] = {&Vec3::x, &Vec3::y, &Vec3::z};
    float Vec3::* part = Parts[static_cast<int>(axis)];
    // The whole vector is read afresh at each write, and only the chosen part of it is replaced.
    const auto set = [&target, part](float value) {
        Vec3 whole = std::invoke(Get, target);
        whole.*part = value;
        std::invoke(Set, target, whole);
    };
    return Tween::Value(target, [&target, part] { return std::invoke(Get, target).*part; }, set, to, seconds);
}

// Returns a change for `Edit`, to be applied once the duration is known, since `vibrato` counts
// swings per second: 10 over 0.5 seconds gives 5, and never fewer than 2. The seed is drawn once,
// when the change is applied.
auto Swinging(Path path, int vibrato, float elasticity = 0) {
    return [=](TweenState& tween) {
        tween.path = path;
        tween.ease = Ease::Linear;
        tween.swings = Max(RoundToInt(vibrato * tween.duration), 2);
        tween.bounce = Clamp01(elasticity);
        tween.seed = CosmeticRandom().Bits();
    };
}

/// The outermost running tween of each one that matches.
template <class Test> Snapshot<TweenState> Matching(Test matches) {
    // A step that matches brings in the root it belongs to, so killing or completing by the target
    // of one step acts on the whole sequence. Dead tweens, and those whose root is not running,
    // are left out.
    Snapshot<TweenState> found;
    for (const auto& tween : PerRun<TweenPlayer>().tweens) {
        if (matches(*tween) && !tween->IsDead() && tween->Root().IsRunning()) {
            found.Add(tween->Root());
        }
    }
    return found;
}

Snapshot<TweenState> On(const Referable& target) {
    return Matching([&](const TweenState& tween) { return tween.target == target.Identity(); });
}

Snapshot<TweenState> WithId(std::string_view id) {
    // An empty id matches nothing, so it can't gather up the tweens that were never given one.
    return Matching([&](const TweenState& tween) { return !id.empty() && tween.id == id; });
}

// Only raises the flag on each; the player's list is not changed here.
void KillEach(const Snapshot<TweenState>& tweens) {
    std::ranges::for_each(tweens, [](TweenState& tween) { tween.killed = true; });
}

} // namespace

// The one gate to the state: an empty handle or a dead tween skips the change, and the handle is
// returned either way so that a chain of calls goes on.
template <class Change> Tween Tween::Edit(Change change) const {
    if (state && !state->IsDead()) {
        change(*state);
    }
    return *this;
}

// The pool holds blocks of exactly one size, so a request of another size goes to the global
// allocator. Operator delete must make the same test, or a block of the wrong size would enter the
// pool.
void* TweenState::operator new(std::size_t size) {
    return SpareTweens::Kept && size == sizeof(TweenState) ? Spares().Take() : ::operator new(size);
}

void TweenState::operator delete(void* memory, std::size_t size) noexcept {
    if (SpareTweens::Kept && size == sizeof(TweenState)) {
        Spares().Give(memory);
    } else {
        ::operator delete(memory);
    }
}

// `read` and `write` may both be empty, which leaves a tween that only takes time, as in `After`
// and `Sequence`.
Tween Tween::Make(const Referable& target, Read read, Write write, Numbers to, float seconds) {
    Tween tween;
    tween.state = *PerRun<TweenPlayer>().tweens.emplace_back(std::make_unique<TweenState>(target, seconds));
    tween.state->read = std::move(read);
    tween.state->write = std::move(write);
    tween.state->to = to;
    return tween;
}

Tween Tween::Move(Object& target, Vec3 to, float seconds) {
    return OfObject<&Object::Position, &Object::SetPosition>(target, to, seconds);
}

Tween Tween::Move(Object& target, Axis axis, float to, float seconds) {
    return OfAxis<&Object::Position, &Object::SetPosition>(target, axis, to, seconds);
}

Tween Tween::MoveLocal(Object& target, Vec3 to, float seconds) {
    return OfObject<&Object::LocalPosition, &Object::SetLocalPosition>(target, to, seconds);
}

Tween Tween::MoveLocal(Object& target, Axis axis, float to, float seconds) {
    return OfAxis<&Object::LocalPosition, &Object::SetLocalPosition>(target, axis, to, seconds);
}

// The hops reuse two fields that punches and shakes fill differently: `swings` holds the number of
// hops and `bounce` their height.
Tween Tween::JumpLocal(Object& target, Vec3 to, float height, int hops, float seconds) {
    return MoveLocal(target, to, seconds).Eased(Ease::Linear).Edit([&](TweenState& tween) {
        tween.path = Path::Hops;
        tween.swings = hops;
        tween.bounce = height;
    });
}

Tween Tween::Scale(Object& target, Vec3 to, float seconds) {
    return OfObject<&Object::LocalScale, SetScale>(target, to, seconds);
}

Tween Tween::Scale(Object& target, Axis axis, float to, float seconds) {
    return OfAxis<&Object::LocalScale, SetScale>(target, axis, to, seconds);
}

// The `Spin` path marks the value as a rotation. `Turn` instead works on three angles in degrees
// and keeps the default path.
Tween Tween::Rotate(Object& target, Quat to, float seconds) {
    return OfObject<&Object::Rotation, &Object::SetRotation>(target, to, seconds).Edit([](TweenState& tween) {
        tween.path = Path::Spin;
    });
}

Tween Tween::RotateLocal(Object& target, Quat to, float seconds) {
    return OfObject<&Object::LocalRotation, &Object::SetLocalRotation>(target, to, seconds).Edit([](TweenState& tween) {
        tween.path = Path::Spin;
    });
}

Tween Tween::Turn(Object& target, Vec3 toDegrees, float seconds) {
    return OfObject<TurnOf, SetTurn>(target, toDegrees, seconds);
}

// For punches and shakes the goal field carries the strength, not a place to arrive at; the path
// set by `Swinging` marks the difference. `Swinging` also sets the ease to linear.
Tween Tween::PunchPosition(Object& target, Vec3 by, float seconds, int vibrato, float elasticity) {
    return MoveLocal(target, by, seconds).Edit(Swinging(Path::Punch, vibrato, elasticity));
}

Tween Tween::PunchRotation(Object& target, Vec3 by, float seconds, int vibrato, float elasticity) {
    return Turn(target, by, seconds).Edit(Swinging(Path::Punch, vibrato, elasticity));
}

Tween Tween::PunchScale(Object& target, Vec3 by, float seconds, int vibrato, float elasticity) {
    return Scale(target, by, seconds).Edit(Swinging(Path::Punch, vibrato, elasticity));
}

Tween Tween::ShakePosition(Object& target, Vec3 strength, float seconds, int vibrato) {
    return MoveLocal(target, strength, seconds).Edit(Swinging(Path::Shake, vibrato));
}

Tween Tween::ShakeRotation(Object& target, Vec3 strength, float seconds, int vibrato) {
    return Turn(target, strength, seconds).Edit(Swinging(Path::Shake, vibrato));
}

Tween Tween::ShakeScale(Object& target, Vec3 strength, float seconds, int vibrato) {
    return Scale(target, strength, seconds).Edit(Swinging(Path::Shake, vibrato));
}

// A tween with nothing to read or write: its duration is the wait, and its completion makes the
// call.
Tween Tween::After(const Referable& target, float seconds, Call call) {
    return Make(target, {}, {}, {}, seconds).OnComplete(std::move(call));
}

// Starts with no length; steps and waits are then placed on it by the methods below.
Tween Tween::Sequence(const Referable& target) { return Make(target, {}, {}, {}, 0).Eased(Ease::Linear); }

// The two nested edits mean that both the sequence and the step must still be live. The step is
// placed at the present duration: on a sequence 2 seconds long, it starts at 2.
Tween Tween::Then(Tween step) const {
    return Edit(
        [&](TweenState& tween) { step.Edit([&](TweenState& added) { tween.AddStep(tween.duration, added); }); });
}

// Starts together with the latest step or wait, or at 0 if the handle is empty, in which case `At`
// does nothing.
Tween Tween::With(Tween step) const { return At(state ? static_cast<float>(state->lastStepStart) : 0, step); }

Tween Tween::At(float seconds, Tween step) const {
    return Edit([&](TweenState& tween) { step.Edit([&](TweenState& added) { tween.AddStep(seconds, added); }); });
}

// The wait counts as a step for `With`. On a sequence of 2 seconds, a wait of 1 makes the duration
// 3, so `With` then starts at 2 and `Then` at 3. A negative wait counts as 0.
Tween Tween::ThenWait(float seconds) const {
    return Edit([&](TweenState& tween) {
        tween.lastStepStart = tween.duration;
        tween.duration += Max(seconds, 0);
    });
}

// The call becomes a step of no length whose target is the sequence's own state. That state is
// dereferenced before `Edit` can check it, hence the test here.
Tween Tween::ThenCall(Call call) const { return state ? Then(After(*state, 0, std::move(call))) : *this; }

Tween Tween::CallAt(float seconds, Call call) const {
    return state ? At(seconds, After(*state, 0, std::move(call))) : *this;
}

Tween Tween::Eased(Ease ease, float overshoot) const {
    return Edit([&](TweenState& tween) { tween.ease = ease, tween.overshoot = overshoot; });
}

Tween Tween::Eased(const Curve& curve) const {
    return Edit([&](TweenState& tween) { tween.curve = curve; });
}

Tween Tween::Delay(float seconds) const {
    return Edit([&](TweenState& tween) { tween.delay = Max(seconds, 0); });
}

// Any negative count means `Forever`, and 0 is raised to a single pass.
Tween Tween::Loops(int passes, Loop loop) const {
    return Edit([&](TweenState& tween) { tween.passes = passes < 0 ? Forever : Max(passes, 1), tween.loop = loop; });
}

Tween Tween::Relative() const {
    return Edit([](TweenState& tween) { tween.relative = true; });
}

// The start is written at once, so the target shows it before the tween first advances.
Tween Tween::StartAt(Numbers start) const {
    return Edit([&](TweenState& tween) {
        tween.from = start;
        if (tween.write) {
            tween.write(start);
        }
    });
}

// Swaps the ends: with a value of 5 and a goal of 0, the target jumps to 0 and moves back to 5.
// The present value must be read before `StartAt` overwrites it. A relative goal is first resolved
// against that value and the flag cleared, because the new goal is absolute; `Relative` must
// therefore be called before this, not after.
Tween Tween::Backwards() const {
    return Edit([this](TweenState& tween) {
        if (tween.read) {
            const Numbers present = tween.read();
            StartAt(std::exchange(tween.relative, false) ? tween.Offset(present) : tween.to);
            tween.to = present;
        }
    });
}

Tween Tween::RealTime(bool real) const {
    return Edit([&](TweenState& tween) { tween.realTime = real; });
}

Tween Tween::Id(std::string_view id) const {
    return Edit([&](TweenState& tween) { tween.id = id; });
}

// The owner is kept apart from the target, so `KillAll` and `CompleteAll` by object do not find a
// tween through its owner.
Tween Tween::OwnedBy(const Referable& owner) const {
    return Edit([&](TweenState& tween) { tween.owner = owner.Identity(); });
}

Tween Tween::OnStart(Call call) const {
    return Edit([&](TweenState& tween) { tween.onStart = std::move(call); });
}

Tween Tween::OnUpdate(Call call) const {
    return Edit([&](TweenState& tween) { tween.onUpdate = std::move(call); });
}

Tween Tween::OnComplete(Call call) const {
    return Edit([&](TweenState& tween) { tween.onComplete = std::move(call); });
}

Tween::operator bool() const { return state && state->IsRunning(); }

// The pause is looked up on the root, since a step stands still when its sequence does.
bool Tween::IsPlaying() const { return *this && !state->Root().paused; }

Tween Tween::Pause() const {
    return Edit([](TweenState& tween) { tween.paused = true; });
}

Tween Tween::Resume() const {
    return Edit([](TweenState& tween) { tween.paused = false; });
}

// Sets a flag and nothing more: the completion call is not made here, unlike a request to
// `Complete`, which is handed to the state.
void Tween::Kill() const {
    Edit([](TweenState& tween) { tween.killed = true; });
}

void Tween::Complete() const { Edit(std::mem_fn(&TweenState::Complete)); }

void Tween::KillAll(const Referable& target) { KillEach(On(target)); }

void Tween::KillAll(std::string_view id) { KillEach(WithId(id)); }

// The matches are gathered before the first is completed, so a tween started along the way is not
// completed too.
void Tween::CompleteAll(const Referable& target) { std::ranges::for_each(On(target), &TweenState::Complete); }

void Tween::CompleteAll(std::string_view id) { std::ranges::for_each(WithId(id), &TweenState::Complete); }

// Counts only tweens whose root is running, paused or not as `IsRunning` decides, by the same
// search that `KillAll` uses.
bool Tween::AnyOn(const Referable& target) { return !On(target).IsEmpty(); }

} // namespace orsk
