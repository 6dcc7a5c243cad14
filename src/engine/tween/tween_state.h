#pragma once

#include "engine/scene/system.h"
#include "engine/tween/curve.h"
#include "engine/tween/tween.h"

#include <memory>
#include <optional>
#include <string>

namespace orsk {

/// What a `Tween` handle refers to: a timeline that is played by seeking. Internal to the engine.
struct TweenState final : Referable {
    using Numbers = Tween::Numbers;

    /// How the value gets from start to end. For a punch or a shake, `to` is the reach.
    enum class Path { Straight, Spin, Hops, Punch, Shake };

    struct Step {
        double start;
        Ref<TweenState> tween;
    };

    TweenState(const Referable& of, float seconds);
    /// Gives the list of steps back for the next sequence.
    ~TweenState() override;

    // A fight makes and ends tweens all the time, so their storage is used again. Not under the address sanitizer,
    // which is to catch a use after the end.
    static void* operator new(std::size_t size);
    static void operator delete(void* memory, std::size_t size) noexcept;

    bool IsDead() const;
    bool IsRunning() const { return !completed && !IsDead(); }
    /// The outermost sequence that holds this, or itself.
    TweenState& Root() { return sequence ? sequence->Root() : *this; }
    /// The delay and every pass.
    double Span() const;
    /// The end value of a relative tween that starts at `start`.
    Numbers Offset(const Numbers& start) const;

    void AddStep(double start, TweenState& step);
    void Seek(double newTime);
    void Complete();

    Ticket target;
    Ticket owner;
    /// The target if it is an object, or else its object, so that a tween stops as soon as that is doomed.
    Ref<const Object> host;
    std::string id;

    double duration;
    double delay = 0;
    int passes = 1;
    Loop loop = Loop::Restart;
    Ease ease = Ease::OutQuad;
    float overshoot = DefaultOvershoot;
    Curve curve;
    bool realTime;

    Tween::Read read;
    Tween::Write write;
    std::optional<Numbers> from;
    Numbers to;
    bool relative = false;
    Path path = Path::Straight;
    int swings = 0;
    /// The height of a hop, or the elasticity of a punch.
    float bounce = 0;
    std::uint64_t seed = 0;

    /// By start time. The storage comes from sequences that have ended.
    std::vector<Step> steps;
    double lastStepStart = 0;
    Ref<TweenState> sequence;
    bool isStep = false;

    Tween::Call onStart;
    Tween::Call onUpdate;
    Tween::Call onComplete;

    double time = 0;
    bool paused = false;
    bool killed = false;
    bool completed = false;

private:
    void Begin();
    bool RunsBackwards(int passIndex) const { return loop == Loop::BackAndForth && passIndex % 2 == 1; }
    void TurnPass();
    void SeekSteps(double position);
    Numbers ValueAt(float share) const;

    Numbers first;
    Numbers last;
    int pass = 0;
    double stepsPosition = 0;
    bool begun = false;
};

/// Owns the tweens, and plays them in the order in which they were made.
class TweenPlayer final : public System {
public:
    TweenPlayer() : System(Phase::Tweens) {}

    void Step() override;

    std::vector<std::unique_ptr<TweenState>> tweens;
};

} // namespace orsk
