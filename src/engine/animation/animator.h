#pragma once

#include "engine/animation/clip.h"
#include "engine/scene/component.h"

namespace orsk {

/// Plays the clips of a body plan as its parameters ask, and raises their events. It only keeps time: poses are
/// worked out by whoever draws, so it behaves the same, and costs next to nothing, with no window.
///
/// Parameters are read once a frame, after the updates. The most urgent clip whose flag is on plays, or "idle". A
/// trigger plays its clip once through, whatever the flags do, unless a more urgent clip is asked for. Deactivation
/// clears every parameter. The shipped body plans answer to these, most urgent first:
///
///     death "isDead"; ability "isAbility1"; ability2 "isAbility2"; stun "isStunned" or "stun";
///     attack "isAttacking"; run "isRunning"
class Animator final : public Component {
public:
    /// Multiplies game time.
    float speed = 1;

    /// A clip's event, by name: once a pass, and never skipped however long the frame.
    Event<const std::string&> OnClipEvent;
    Event<const Clip&> OnStateEntered;
    /// Each frame, with `NormalizedTime`.
    Event<const Clip&, float> OnStateUpdated;
    Event<const Clip&> OnStateExited;

    /// Calls the method at each clip event of that name.
    template <class Owner, class Class> void Listen(std::string eventName, Owner& owner, void (Class::*method)()) {
        OnClipEvent.Add(owner, [&owner, method, wanted = std::move(eventName)](const std::string& raised) {
            if (raised == wanted) {
                (owner.*method)();
            }
        });
    }

    const ClipSet* Clips() const { return clips; }
    /// Starts afresh, with the parameters as they are.
    void SetClips(const ClipSet* set);

    // A parameter is the `HashName` of its name. One that no clip answers to is kept, and does nothing.
    void SetBool(int parameter, bool on);
    bool GetBool(int parameter) const;
    /// Independent of the flag of the same name.
    void SetTrigger(int parameter);
    void SetBool(std::string_view name, bool on) { SetBool(HashName(name), on); }
    bool GetBool(std::string_view name) const { return GetBool(HashName(name)); }
    void SetTrigger(std::string_view name) { SetTrigger(HashName(name)); }

    /// Null until the first frame has read the parameters.
    const Clip* CurrentClip() const { return current.clip; }
    bool IsPlaying(std::string_view clipName) const { return current.clip && current.clip->name == clipName; }
    /// Passes through the current clip since it was entered: 2.5 is half way through the third.
    float NormalizedTime() const { return static_cast<float>(current.passes); }
    /// In seconds at speed 1; 0 for a clip that the set lacks.
    float ClipLength(std::string_view clipName) const;

    /// One clip's share in the pose.
    struct Layer {
        const Clip* clip = nullptr;
        double passes = 0;
        float weight = 0;
    };
    /// The clip that plays, and the one that is fading out.
    std::array<Layer, 2> Layers() const { return {current, {previous.clip, previous.passes, 1 - current.weight}}; }

private:
    friend class AnimatorSystem;

    void Enabled() override;
    void Disabled() override;

    void Step(float seconds);
    void ReadParameters();
    void Enter(const Clip* clip);
    void RaiseDueEvents();
    void Rewind();

    Ref<const ClipSet> clips;
    std::vector<int> flags;
    std::vector<int> triggers;
    Layer current;
    Layer previous;
    int eventsRaised = 0;
    /// Counts entries and rewinds, which shows whether a handler has ended the state that called it.
    int epoch = 0;
    bool playsThrough = false;
    bool parametersChanged = true;
    bool listed = false;
};

} // namespace orsk
