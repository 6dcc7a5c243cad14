#pragma once

#include "engine/base/ordered_map.h"
#include "engine/base/snapshot.h"
#include "engine/data/asset.h"
#include "engine/math/vector.h"

#include <vector>

namespace orsk {

/// The id by which animator parameters and the parts of a model are compared.
constexpr int HashName(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const char letter : name) {
        hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
    }
    return static_cast<int>(hash);
}

/// How far a part is from its rest, about its own pivot and along the model's axes. Motions add up and blend.
struct PartMotion {
    Vec3 move;
    Vec3 turn;
    /// Added to a scale of 1.
    Vec3 grow;

    void Add(const PartMotion& other, float weight);
};

/// A value at a moment of a clip, written [share of the clip's length, x, y, z].
struct ClipKey {
    float at = 0;
    Vec3 value;
};
void Transfer(Archive& a, ClipKey& key);

/// The motion of one named part through a clip. Values ease from key to key.
struct ClipTrack {
    int part = 0;
    std::vector<ClipKey> move;
    std::vector<ClipKey> turn;
    std::vector<ClipKey> grow;
    /// Degrees turned at a steady rate in one pass.
    Vec3 spin;

    void Fields(Archive& a);
    /// In a loop the last key eases back into the first.
    PartMotion Sample(float share, bool loops) const;
};

/// A motion of named parts, with the events that it raises on the way.
struct Clip {
    struct Cue {
        std::string name;
        /// A share of the clip's length, from 0 up to 1.
        float at = 0;
    };

    std::string name;
    float length = 1;
    bool loop = true;
    /// In order of time.
    std::vector<Cue> events;
    std::vector<ClipTrack> tracks;

    void Fields(Archive& a);
    /// Where in the clip one is after that many passes.
    float ShareAt(float passes) const { return loop ? Repeat(passes, 1) : Min(passes, 1); }
};

/// The clips of a body plan, and the parameters that call for each.
class ClipSet final : public Asset {
public:
    /// A clip and the animator parameters, flags or triggers alike, that ask for it.
    struct State {
        const Clip* clip = nullptr;
        std::vector<int> parameters;
    };

    /// Null when neither this set nor its base has the clip.
    const Clip* Find(std::string_view clipName) const;
    bool HasEvent(std::string_view clipName, std::string_view eventName) const;
    /// The most urgent first.
    const std::vector<State>& States() const { return states; }
    /// "idle", which plays when nothing is asked for.
    const Clip* Idle() const { return idle; }

    void Fields(Archive& a) override;
    void Loaded() override;
    void Check(Problems& problems) const override;

private:
    /// This set and its bases, nearest first. A circle is cut where it closes.
    Snapshot<const ClipSet> Lineage() const;

    Ref<const ClipSet> base;
    OrderedMap<std::string, Clip> clips;
    OrderedMap<std::string, std::vector<std::string>> parametersByClip;
    std::vector<State> states;
    const Clip* idle = nullptr;
};

} // namespace orsk
