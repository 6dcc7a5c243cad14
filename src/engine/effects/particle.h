#pragma once

#include "engine/effects/emitter.h"
#include "engine/effects/ramp.h"
#include "engine/math/random.h"

namespace orsk {

/// One particle at one moment, worked out from its seed and its age. It exists only while it is drawn.
class Particle {
public:
    /// `placed` is the effect's pose, and `index` the particle's place in its round.
    Particle(const Emitter& source, const Pose& placed, int index, float seconds, std::uint64_t seed);

    void Fade(float share) { presence *= share; }
    /// Draws nothing once its life is over.
    void Draw(WorldList& list, const std::optional<Recoloring>& recoloring, int sortOrder);

private:
    float Roll(Varying value) { return random.Range(value.least, value.most); }
    void Move(int index);
    void DrawStamp(WorldList& list, Ink ink, int sortOrder) const;
    void DrawBolt(WorldList& list, Ink ink, int sortOrder);
    void DrawSolid(WorldList& list, Color color);

    const Emitter& emitter;
    const Pose& frame;
    RandomStream random;
    float age;
    /// The share of its life that has passed.
    float progress = 0;
    float presence = 1;
    float width = 0;
    float angle = 0;
    Vec3 position;
    Vec3 heading;
    Vec3 velocity;
};

} // namespace orsk
