#pragma once

#include "engine/base/callback.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/scene/routine.h"
#include "engine/tween/ease.h"

#include <string_view>

namespace orsk {

class Object;
struct Curve;
struct TweenState;

enum class Axis { X, Y, Z };
/// What a looping tween does at the end of a pass. `Incremental` goes on from where the pass ended.
enum class Loop { Restart, BackAndForth, Incremental };

/// A handle to a change over time, which plays from the moment it is made:
///
///     Tween::Scale(panel, 1, 0.3f).From(0.8f).Eased(Ease::OutBack).OnComplete([this] { Shown(); });
///     co_await Tween::Sequence(*this).Then(Tween::Move(coin, purse, 0.5f)).With(Tween::Scale(coin, 0, 0.5f));
///
/// A tween reads its start value when it begins to play, eases `OutQuad`, and follows game time unless it was made
/// at speed 0. It survives the deactivation of its target and dies silently with it. Every call is harmless on an
/// empty handle or on one whose tween is over.
class Tween {
public:
    static constexpr int Forever = -1;
    using Call = Callback<void()>;

    // ---- Of an object

    static Tween Move(Object& target, Vec3 to, float seconds);
    static Tween Move(Object& target, Axis axis, float to, float seconds);
    static Tween MoveLocal(Object& target, Vec3 to, float seconds);
    static Tween MoveLocal(Object& target, Axis axis, float to, float seconds);
    /// A local move in `hops` arcs of the given height.
    static Tween JumpLocal(Object& target, Vec3 to, float height, int hops, float seconds);
    static Tween Scale(Object& target, Vec3 to, float seconds);
    static Tween Scale(Object& target, float to, float seconds) { return Scale(target, Vec3::All(to), seconds); }
    static Tween Scale(Object& target, Axis axis, float to, float seconds);
    /// By the shortest way.
    static Tween Rotate(Object& target, Quat to, float seconds);
    static Tween RotateLocal(Object& target, Quat to, float seconds);
    /// Local Euler angles, unclamped: {0, 0, 360} is a full turn.
    static Tween Turn(Object& target, Vec3 toDegrees, float seconds);

    // A punch swings out by `by` and dies away, `vibrato` swings a second; `elasticity` is the share of each swing
    // back past the start. A shake jitters at random. Both are local, and end where they began.
    static Tween PunchPosition(Object& target, Vec3 by, float seconds, int vibrato = 10, float elasticity = 1);
    static Tween PunchRotation(Object& target, Vec3 by, float seconds, int vibrato = 10, float elasticity = 1);
    static Tween PunchScale(Object& target, Vec3 by, float seconds, int vibrato = 10, float elasticity = 1);
    static Tween ShakePosition(Object& target, Vec3 strength, float seconds, int vibrato = 10);
    static Tween ShakeRotation(Object& target, Vec3 strength, float seconds, int vibrato = 10);
    static Tween ShakeScale(Object& target, Vec3 strength, float seconds, int vibrato = 10);

    // ---- Of any float, int, Vec2, Vec3 or Color. The closures are called only while `target` lives.

    /// `Tween::Value(*this, [this] { return glow; }, [this](float v) { glow = v; }, 1.f, 0.2f)`
    template <class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get>>>
    static Tween Value(const Referable& target, Get get, Set set, std::type_identity_t<T> to, float seconds) {
        return Make(
            target, [get] { return Pack(get()); }, [set](const Numbers& value) { set(Unpack(value, T{})); }, Pack(to),
            seconds);
    }
    /// `Tween::Between(*this, 0, gold, 1, [this](int shown) { Show(shown); })`
    template <class T, class Set>
    static Tween Between(const Referable& target, T from, std::type_identity_t<T> to, float seconds, Set set) {
        static_assert(!std::is_integral_v<T> || !requires { set({seconds}); }, "An int start gives whole numbers only");
        return Value(target, [from] { return from; }, std::move(set), to, seconds);
    }

    /// A delayed call that can be killed, paused and put on real time like any tween.
    static Tween After(const Referable& target, float seconds, Call call);

    // ---- Sequences. A step belongs to its sequence and takes that one's clock, so set it up before adding it.

    static Tween Sequence(const Referable& target);
    /// After all that is there so far.
    Tween Then(Tween step) const;
    /// Starts together with the step added last.
    Tween With(Tween step) const;
    Tween At(float seconds, Tween step) const;
    Tween ThenWait(float seconds) const;
    Tween ThenCall(Call call) const;
    Tween CallAt(float seconds, Call call) const;

    // ---- Settings, for right after making it

    Tween Eased(Ease ease, float overshoot = DefaultOvershoot) const;
    Tween Eased(const Curve& curve) const;
    Tween Delay(float seconds) const;
    /// Plays `passes` times in all, or `Forever`. A step of a sequence cannot play forever.
    Tween Loops(int passes, Loop loop = Loop::Restart) const;
    /// The end value is added to the start value.
    Tween Relative() const;
    /// Jumps to `start` now and plays from there. One number stands for all three axes.
    template <class T> Tween From(T start) const { return StartAt(Pack(start)); }
    /// Jumps to the end value now, and plays from there to the present one. Call `Relative` first.
    Tween Backwards() const;
    Tween RealTime(bool real = true) const;
    Tween Id(std::string_view id) const;
    /// Dies with `owner` too: for closures that capture something other than the target.
    Tween OwnedBy(const Referable& owner) const;
    Tween OnStart(Call call) const;
    Tween OnUpdate(Call call) const;
    Tween OnComplete(Call call) const;

    // ---- Control

    /// Neither completed nor killed; it may be paused.
    explicit operator bool() const;
    bool IsPlaying() const;
    Tween Pause() const;
    Tween Resume() const;
    /// Stops where it is, and never calls its completion.
    void Kill() const;
    /// Jumps to the end and calls the completion. An endless tween goes back to its start and is killed.
    void Complete() const;

    // These also reach a sequence through any of its steps. An object and its components are different targets.
    static void KillAll(const Referable& target);
    static void KillAll(std::string_view id);
    static void CompleteAll(const Referable& target);
    static void CompleteAll(std::string_view id);
    static bool AnyOn(const Referable& target);

    /// Waits until it is completed or killed.
    auto operator co_await() const {
        return Until([tween = *this] { return !tween; });
    }

private:
    friend struct TweenState;

    /// Any tweened value. Doubles, so that every int is exact.
    struct Numbers {
        double at[4]{};
    };

    static Numbers Pack(double v) { return {{v, v, v, v}}; }
    static Numbers Pack(Vec2 v) { return {{v.x, v.y}}; }
    static Numbers Pack(Vec3 v) { return {{v.x, v.y, v.z}}; }
    static Numbers Pack(Quat v) { return {{v.x, v.y, v.z, v.w}}; }
    static Numbers Pack(Color v) { return {{v.r, v.g, v.b, v.a}}; }
    static int Unpack(const Numbers& n, int) { return RoundToInt(n.at[0]); }
    static float Unpack(const Numbers& n, float) { return float(n.at[0]); }
    static Vec2 Unpack(const Numbers& n, Vec2) { return {float(n.at[0]), float(n.at[1])}; }
    static Vec3 Unpack(const Numbers& n, Vec3) { return {float(n.at[0]), float(n.at[1]), float(n.at[2])}; }
    static Quat Unpack(const Numbers& n, Quat) {
        return {float(n.at[0]), float(n.at[1]), float(n.at[2]), float(n.at[3])};
    }
    static Color Unpack(const Numbers& n, Color) {
        return {float(n.at[0]), float(n.at[1]), float(n.at[2]), float(n.at[3])};
    }

    using Read = Callback<Numbers()>;
    using Write = Callback<void(const Numbers&)>;

    static Tween Make(const Referable& target, Read read, Write write, Numbers to, float seconds);
    Tween StartAt(Numbers start) const;
    template <class Change> Tween Edit(Change change) const;

    Ref<TweenState> state;
};

} // namespace orsk
