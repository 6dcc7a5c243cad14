/*
 * Moves clips forward in time and tells listeners about it. One AnimatorSystem per run steps the
 * enabled animators; a step rereads the parameters if they changed, enters the clip they ask for,
 * advances it and raises the events that have come due. Handlers may rewind or disable the
 * animator in the middle of this, so the code compares `epoch` before and after calling them and
 * stops if the state has ended.
 */
#include "engine/animation/animator.h"

#include "engine/scene/system.h"
#include "engine/scene/walk_ahead.h"

#include <algorithm>

namespace orsk {
namespace {

constexpr float FadeSeconds = 0.14f;
constexpr std::size_t FewParameters = 4;

bool Holds(const std::vector<int>& parameters, int parameter) {
    return std::ranges::find(parameters, parameter) != parameters.end();
}

bool AsksFor(const std::vector<int>& parameters, const ClipSet::State& state) {
    return std::ranges::any_of(state.parameters, [&](int parameter) { return Holds(parameters, parameter); });
}

} // namespace

/// Steps the enabled animators, in the order in which they were enabled.
class AnimatorSystem final : public System {
public:
    AnimatorSystem() : System(Phase::Animation) {}

    void Join(Animator& animator) {
        // An animator that is disabled and enabled again before the next step is still listed. The
        // flag keeps it from being added, and so stepped, twice.
        if (!std::exchange(animator.listed, true)) {
            animators.emplace_back(animator);
        }
    }

    void Step() override {
        // By index, because an event's handler may enable more animators. Those wait for the next frame.
        for (int index = 0, count = Count(animators); index < count; ++index) {
            WalkAhead(animators, index);
            Animator* animator = animators[index];
            if (animator && animator->IsActiveAndEnabled()) {
                animator->Step(Time::Delta());
            } else if (animator) {
                animator->listed = false;
                animators[index] = nullptr;
            }
        }
        // Entries are only emptied during the loop and removed here, so the indices stay valid
        // while it runs.
        std::erase_if(animators, [](const Ref<Animator>& animator) { return !animator; });
    }

private:
    std::vector<Ref<Animator>> animators;
};

void Animator::SetClips(const ClipSet* set) {
    clips = set;
    // Room for the few flags and triggers that a figure uses, so that setting them in a fight allocates nothing.
    flags.reserve(FewParameters);
    triggers.reserve(FewParameters);
    Rewind();
}

void Animator::SetBool(int parameter, bool on) {
    // A flag is listed once while it is on. Setting it to the value it has returns early, so
    // callers may do so every frame without causing a reread.
    if (on == GetBool(parameter)) {
        return;
    }
    if (on) {
        flags.push_back(parameter);
    } else {
        std::erase(flags, parameter);
    }
    parametersChanged = true;
}

bool Animator::GetBool(int parameter) const { return Holds(flags, parameter); }

void Animator::SetTrigger(int parameter) {
    if (!Holds(triggers, parameter)) {
        triggers.push_back(parameter);
    }
    parametersChanged = true;
}

float Animator::ClipLength(std::string_view clipName) const {
    const Clip* clip = clips ? clips->Find(clipName) : nullptr;
    return clip ? clip->length : 0;
}

void Animator::Enabled() { PerRun<AnimatorSystem>().Join(*this); }

void Animator::Disabled() {
    flags.clear();
    triggers.clear();
    Rewind();
}

// Drops the state without raising OnStateExited. The new epoch ends an event loop that may be
// running further up the stack.
void Animator::Rewind() {
    current = previous = {};
    playsThrough = false;
    parametersChanged = true;
    ++epoch;
}

void Animator::Step(float seconds) {
    // The mark is cleared before the read, so a parameter that a handler sets during it is seen on
    // the next step. Without clips it stays set until they arrive.
    if (clips && std::exchange(parametersChanged, false)) {
        ReadParameters();
    }
    if (!current.clip || seconds <= 0) {
        return;
    }
    // Time is kept in passes: 0.05 s at speed 2 in a clip of 0.5 s adds 0.2. The fade on the next
    // line ignores `speed`.
    current.passes += seconds * Max(speed, 0) / current.clip->length;
    current.weight = Min(current.weight + seconds / FadeSeconds, 1);
    if (playsThrough && current.passes >= 1) {
        playsThrough = false;
        parametersChanged = true;
        // Holding the clip at exactly 1 still lets every event of the pass be raised below, but
        // none of a second pass, not even one at 0. The next step then picks a new clip.
        current.passes = 1;
    }
    const int entry = epoch;
    RaiseDueEvents();
    if (epoch == entry) {
        OnStateUpdated(*current.clip, NormalizedTime());
    }
}

void Animator::ReadParameters() {
    const Clip* wanted = clips->Idle();
    bool triggered = false;
    for (const ClipSet::State& state : clips->States()) {
        // The first state that matches wins. A clip being played through holds its place against
        // those after it, but not against those before it.
        triggered = AsksFor(triggers, state);
        if (triggered || AsksFor(flags, state) || (playsThrough && state.clip == current.clip)) {
            wanted = state.clip;
            break;
        }
    }
    triggers.clear();
    // A trigger restarts its clip even if that is the one playing. Triggers that lost were cleared
    // too and do not wait their turn.
    if (triggered || wanted != current.clip) {
        playsThrough = triggered;
        Enter(wanted);
    }
}

void Animator::Enter(const Clip* clip) {
    const int entry = ++epoch;
    if (current.clip) {
        OnStateExited(*current.clip);
    }
    if (epoch != entry) {
        return;
    }
    previous = current;
    // With nothing to fade from, the clip starts at full weight. Otherwise it starts at 0, and a
    // clip still fading out from before is dropped.
    current = {clip, 0, previous.clip ? 0.f : 1.f};
    eventsRaised = 0;
    if (clip) {
        OnStateEntered(*clip);
    }
}

void Animator::RaiseDueEvents() {
    const Clip& clip = *current.clip;
    const int perPass = Count(clip.events);
    const int entry = epoch;
    while (perPass > 0 && epoch == entry && !IsDoomed()) {
        // eventsRaised runs on across passes. With three events, 7 already raised means pass 2 and
        // event 1, the second event of the third pass.
        const int pass = eventsRaised / perPass;
        const Clip::Cue& event = clip.events[eventsRaised % perPass];
        if ((pass > 0 && !clip.loop) || current.passes <= pass + static_cast<double>(event.at)) {
            return;
        }
        ++eventsRaised;
        OnClipEvent(event.name);
    }
}

} // namespace orsk
