/*
 * Holds the data behind animation: it reads clips from an archive, samples the motion of a part
 * and looks up names through a set and its bases. Fields turns the stored maps into lists, Loaded
 * names the clips and builds the states in the order in which Animator tries them, and Check
 * reports data that playback could not handle. The times of keys and events are shares of a clip's
 * length, not seconds.
 */
#include "engine/animation/clip.h"

#include "engine/data/archive.h"

#include <algorithm>

namespace orsk {
namespace {

Vec3 SampleKeys(const std::vector<ClipKey>& keys, float share, bool loops) {
    if (keys.empty()) {
        return {};
    }
    // Finds the first key after `share`, which is expected to lie from 0 to 1. Of two keys at the
    // same time the later one counts from that moment on, which gives a jump.
    const auto next = std::ranges::upper_bound(keys, share, {}, &ClipKey::at);
    const bool beforeFirst = next == keys.begin();
    const bool afterLast = next == keys.end();
    if (!loops && (beforeFirst || afterLast)) {
        return beforeFirst ? keys.front().value : keys.back().value;
    }
    // A loop borrows a key from the neighbouring pass. With keys at 0.2 and 0.8 and a share of
    // 0.9, the blend runs from 0.8 to 1.2 and is a quarter of the way along, which easing turns
    // into about 0.16.
    const ClipKey from = beforeFirst ? ClipKey{keys.back().at - 1, keys.back().value} : *(next - 1);
    const ClipKey to = afterLast ? ClipKey{keys.front().at + 1, keys.front().value} : *next;
    return Lerp(from.value, to.value, SmoothStep(0, 1, InverseLerp(from.at, to.at, share)));
}

} // namespace

void PartMotion::Add(const PartMotion& other, float weight) {
    move += other.move * weight;
    turn += other.turn * weight;
    grow += other.grow * weight;
}

void Transfer(Archive& a, ClipKey& key) {
    // A key is stored as four numbers, the time first and then x, y and z.
    std::array numbers{key.at, key.value.x, key.value.y, key.value.z};
    Transfer(a, numbers);
    key = {numbers[0], {numbers[1], numbers[2], numbers[3]}};
}

void ClipTrack::Fields(Archive& a) {
    a("move", move)("turn", turn)("grow", grow)("spin", spin);
    for (const std::vector<ClipKey>* keys : {&move, &turn, &grow}) {
        // SampleKeys searches by halves and would pick wrong neighbours in an unsorted list. Equal
        // times are allowed.
        if (!std::ranges::is_sorted(*keys, {}, &ClipKey::at)) {
            a.Fail("keys must be in order of time");
        }
    }
}

PartMotion ClipTrack::Sample(float share, bool loops) const {
    // `spin` grows evenly with the share, without the easing between keys: a spin of 360 adds 90
    // at a quarter of the pass.
    return {SampleKeys(move, share, loops), SampleKeys(turn, share, loops) + spin * share,
            SampleKeys(grow, share, loops)};
}

void Clip::Fields(Archive& a) {
    OrderedMap<std::string, float> timeByEvent;
    OrderedMap<std::string, ClipTrack> trackByPart;
    a("length", length)("loop", loop)("events", timeByEvent)("tracks", trackByPart);
    for (const auto& [eventName, at] : timeByEvent) {
        // Keeps the events in order of time, which Animator relies on when it raises them one
        // after another. Events at the same time keep the order of the map.
        events.insert(std::ranges::upper_bound(events, at, {}, &Cue::at), {eventName, at});
    }
    for (auto& [partName, track] : trackByPart) {
        track.part = HashName(partName);
        tracks.push_back(std::move(track));
    }
}

const Clip* ClipSet::Find(std::string_view clipName) const {
    // The set itself comes first, so its clip hides one of the same name in a base.
    for (const ClipSet& set : Lineage()) {
        if (const Clip* clip = set.clips.Find(clipName)) {
            return clip;
        }
    }
    return nullptr;
}

bool ClipSet::HasEvent(std::string_view clipName, std::string_view eventName) const {
    const Clip* clip = Find(clipName);
    return clip && std::ranges::count(clip->events, eventName, &Clip::Cue::name) > 0;
}

void ClipSet::Fields(Archive& a) { a("base", base)("states", parametersByClip)("clips", clips); }

void ClipSet::Loaded() {
    for (auto& [clipName, clip] : clips) {
        clip.name = clipName;
    }
    idle = Find("idle");
    for (const ClipSet& set : Lineage()) {
        for (const auto& [clipName, parameters] : set.parametersByClip) {
            // The name is looked up from this set, so a state listed by a base plays this set's
            // own version of the clip. The set's own states come before those of its bases, and
            // names without a clip are left out.
            if (const Clip* clip = Find(clipName)) {
                State& state = states.emplace_back(clip);
                std::ranges::transform(parameters, std::back_inserter(state.parameters), HashName);
            }
        }
    }
}

void ClipSet::Check(Problems& problems) const {
    const Snapshot<const ClipSet> lineage = Lineage();
    // Lineage stops before a set that it already holds. If A is based on B and B on A, it ends at
    // B, whose base is still set, while a proper chain ends without one.
    problems.Require(!lineage[lineage.Count() - 1].base, "its bases form a circle");
    for (const auto& [clipName, clip] : clips) {
        // Animator divides by the length, so it must not be zero.
        problems.Require(clip.length >= 0.05f, "the clip '{0}' is shorter than 0.05 s", clipName);
        for (const Clip::Cue& event : clip.events) {
            // An event at exactly 1 is refused, because a clip that plays once stops there and
            // raises only what lies before.
            problems.Require(event.at >= 0 && event.at < 1, "the event '{0}' lies outside the clip '{1}'", event.name,
                             clipName);
        }
    }
}

Snapshot<const ClipSet> ClipSet::Lineage() const {
    Snapshot<const ClipSet> lineage;
    const auto isListed = [&](const ClipSet* set) {
        return std::ranges::any_of(lineage, [set](const ClipSet& listed) { return &listed == set; });
    };
    for (const ClipSet* set = this; set && !isListed(set); set = set->base) {
        lineage.Add(*set);
    }
    return lineage;
}

} // namespace orsk
