/*
 * Moves each running tween along its own clock once a frame, and turns the time into a value or,
 * for a sequence, into a position among its steps. The player seeks only tweens that are not
 * steps; a sequence seeks its own, and they may hold steps in turn. A seek begins the tween once
 * its delay is over, turns the passes that have ended, eases the share of the present pass,
 * writes, and then calls back. Time may also run backwards, which is how sequences restart and
 * swing back.
 */
#include "engine/tween/tween_state.h"

#include "engine/base/spare_lists.h"
#include "engine/math/random.h"
#include "engine/scene/component.h"

#include <algorithm>

namespace orsk {
namespace {

/// Frame lengths are floats, so sixty frames of 1/60 s may add up to a hair under a second.
constexpr double TimeTolerance = 1e-6;
/// Room for the steps of most sequences, so that a new list seldom grows.
constexpr int FewestSteps = 8;

const Object* HostOf(const Referable& target) {
    const auto* component = dynamic_cast<const Component*>(&target);
    return component ? &component->object : dynamic_cast<const Object*>(&target);
}

/// Wanders between -1 and 1, from 0, turning at each whole `place`.
float Jitter(std::uint64_t seed, float place) {
    // A corner depends on the seed and the index alone, so seeking to the same place gives the
    // same value. Signs alternate: with an even seed, corner 1 is negative and corner 2 positive.
    const auto corner = [seed](int index) {
        return index == 0 ? 0 : RandomStream(seed + index).Range(0.4f, 1.f) * ((seed + index) % 2 == 0 ? 1.f : -1.f);
    };
    const int index = FloorToInt(place);
    return SmoothStep(corner(index), corner(index + 1), place - static_cast<float>(index));
}

// Checked before every callback, because the write or the callback before it may have killed the
// tween.
void Notify(const TweenState& tween, const Tween::Call& call) {
    if (call && !tween.IsDead()) {
        call();
    }
}

} // namespace

TweenState::TweenState(const Referable& of, float seconds)
    : target(of.Identity()), owner(target), host(HostOf(of)), duration(Max(0.f, seconds)),
      realTime(Time::Scale() == 0) {}

TweenState::~TweenState() { SpareLists<Step>::Return(std::move(steps)); }

// A step dies with its sequence. `isStep` tells a step whose sequence is gone from a tween that
// never had one.
bool TweenState::IsDead() const {
    return killed || !target.IsValid() || !owner.IsValid() || (host && host->IsDoomed()) ||
           (isStep && (!sequence || sequence->IsDead()));
}

double TweenState::Span() const { return passes == Tween::Forever ? Infinity : delay + duration * passes; }

TweenState::Numbers TweenState::Offset(const Numbers& start) const {
    if (path == Path::Spin) {
        return Tween::Pack(Tween::Unpack(start, Quat{}) * Tween::Unpack(to, Quat{}));
    }
    Numbers sum;
    std::ranges::transform(start.at, to.at, sum.at, std::plus());
    return sum;
}

// `Forever` becomes one pass here, since an endless step would make the sequence's duration
// infinite. A step at 1 s with a span of 0.5 s stretches the sequence to at least 1.5 s.
void TweenState::AddStep(double start, TweenState& step) {
    step.isStep = true;
    step.sequence = this;
    step.passes = Max(step.passes, 1);
    if (steps.capacity() == 0) {
        steps = SpareLists<Step>::Borrow();
        steps.reserve(FewestSteps);
    }
    // Steps with equal starts stay in the order added. `SeekSteps` relies on the sorting to stop
    // at the first step that is still to come.
    steps.insert(std::ranges::upper_bound(steps, start, {}, &Step::start), {start, step});
    lastStepStart = start;
    duration = Max(duration, start + step.Span());
}

void TweenState::Seek(double newTime) {
    time = newTime;
    if (!begun && time + TimeTolerance >= delay) {
        Begin();
    }
    if (!begun || IsDead()) {
        return;
    }

    const bool finished = time + TimeTolerance >= Span();
    // With a delay of 0.5, a duration of 1 and two passes, time 1.75 gives 1.25 passes played:
    // pass 1, a quarter along. At the very end the pass stays 1 and `along` is 1, rather than pass
    // 2 at 0.
    const double played = duration > 0 ? Max(time - delay, 0) / duration : 0;
    const int newPass = finished ? passes - 1 : FloorToInt(played);
    while (pass < newPass) {
        TurnPass();
    }
    pass = newPass;

    const double along = finished ? 1 : played - pass;
    const auto linear = static_cast<float>(RunsBackwards(pass) ? 1 - along : along);
    const float share = curve.IsEmpty() ? Eased(ease, linear, overshoot) : curve.At(linear);
    // Set before the write and the callbacks, so that they find the tween over. Seeking back from
    // the end clears it again.
    completed = finished;
    write ? write(ValueAt(share)) : SeekSteps(share * duration);
    Notify(*this, onUpdate);
    if (finished) {
        Notify(*this, onComplete);
    }
}

void TweenState::Complete() {
    if (!IsRunning()) {
        return;
    }
    if (passes != Tween::Forever) {
        Seek(Span());
        return;
    }
    pass = 0;
    // Before it has begun, `first` is still all zeros and must not be written.
    if (begun) {
        write ? write(first) : SeekSteps(0);
    }
    killed = true;
}

void TweenState::Begin() {
    begun = true;
    // Called before the start value is read, so the tween starts from whatever this callback
    // changes.
    Notify(*this, onStart);
    if (read && !IsDead()) {
        first = from ? *from : read();
        last = relative ? Offset(first) : to;
    }
}

/// Plays out the steps of the pass that is ending, so that a long frame skips none, and readies them for the next.
void TweenState::TurnPass() {
    // The increment comes after the test, so the direction is that of the pass that is ending.
    SeekSteps(RunsBackwards(pass++) ? 0 : duration);
    if (loop == Loop::BackAndForth) {
        return;
    }
    if (loop == Loop::Restart) {
        SeekSteps(0);
    }
    stepsPosition = 0;
    for (const Step& step : steps) {
        if (TweenState* tween = step.tween; tween && loop == Loop::Incremental) {
            // The steps begin anew and read their start values again, which carries them on from
            // where they ended.
            tween->begun = tween->completed = false;
        }
    }
}

void TweenState::SeekSteps(double position) {
    if (position >= std::exchange(stepsPosition, position)) {
        for (int i = 0; i < Count(steps) && steps[i].start <= position + TimeTolerance; ++i) {
            if (TweenState* step = steps[i].tween; step && step->IsRunning()) {
                step->Seek(Min(position - steps[i].start, step->Span()));
            }
        }
        return;
    }
    // Runs from last to first, so that of two steps that change the same value the earlier one
    // writes last and wins.
    for (int i = Count(steps) - 1; i >= 0; --i) {
        TweenState* step = steps[i].tween;
        const double local = Max(position - steps[i].start, 0);
        if (!step || !step->begun) {
            continue;
        }
        if (step->duration == 0) {
            // A step without duration is not played backwards, as that would run its callbacks. It
            // is only readied to run again if the position is back at or before its moment.
            step->completed = step->completed && local > step->delay;
        } else if (local + TimeTolerance < step->time) {
            step->Seek(local);
        }
    }
}

TweenState::Numbers TweenState::ValueAt(float share) const {
    if (path == Path::Spin) {
        return Tween::Pack(Slerp(Tween::Unpack(first, Quat{}), Tween::Unpack(last, Quat{}), share));
    }
    const float swing = share * static_cast<float>(swings);
    Numbers value;
    for (int i = 0; i < 4; ++i) {
        if (path == Path::Punch) {
            // The factor `1 - share` brings the swing to nothing at the end. With 2 swings, share
            // 0.25 is the first peak, at three quarters of the reach.
            const float wave = std::sin(swing * Pi) * (1 - share);
            value.at[i] = first.at[i] + last.at[i] * (wave < 0 ? wave * bounce : wave);
        } else if (path == Path::Shake) {
            value.at[i] = first.at[i] + last.at[i] * Jitter(seed * (i + 1), swing) * (1 - share);
        } else {
            // Goes past 1 on later passes: from 0 to 10, halfway through pass 2 gives 2.5, and so
            // 25.
            const double progress = loop == Loop::Incremental ? pass + double{share} : share;
            value.at[i] = std::lerp(first.at[i], last.at[i], progress);
        }
    }
    if (path == Path::Hops) {
        const float hop = Repeat(swing, 1);
        // A parabola that is 0 at both ends of a hop and reaches `bounce` in its middle.
        value.at[1] += 4 * hop * (1 - hop) * bounce;
    }
    return value;
}

void TweenPlayer::Step() {
    // Tweens that are made meanwhile begin in the next frame.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        TweenState& tween = *tweens[i];
        const float seconds = tween.realTime ? Time::RealDelta() : Time::Delta();
        if (seconds > 0 && !tween.isStep && !tween.paused && tween.IsRunning()) {
            tween.Seek(tween.time + seconds);
        }
    }
    // Removal waits until the loop is over, so that no index shifts. A completed step stays, since
    // its sequence may play it again.
    std::erase_if(tweens, [](const auto& tween) { return tween->IsDead() || (tween->completed && !tween->isStep); });
}

} // namespace orsk
