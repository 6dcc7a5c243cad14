#pragma once

#include "engine/render/world_list.h"

namespace orsk {

class Archive;

/// A number that differs from one particle to the next. Content gives one number, or [least, most].
struct Varying {
    float least = 0;
    float most = 0;
};

void Transfer(Archive& a, Varying& value);

/// One kind of particle within an effect. Lengths are in the effect's own space, and times in seconds.
struct Emitter {
    enum class Form {
        /// A stamp that faces the viewer.
        Billboard,
        /// A stamp that lies on the ground below the effect.
        Ground,
        /// A stamp drawn out along its motion.
        Streak,
        /// A stamp that stands on its place.
        Column,
        /// A jagged line along its direction.
        Bolt,
        // Lit solids, which shrink away rather than fade.
        Chunk,
        Cloud,
        Shard,
    };
    enum class Origin { Ball, Disc, Circle };

    Form form = Form::Billboard;
    Stamp stamp = Stamp::Soft;
    /// From 0, paint, to 1, light.
    float glow = 0;
    /// Over a particle's life, evenly spaced.
    std::vector<Color> colors{Color::White};
    std::vector<float> growth{1};
    /// The width.
    Varying size{1, 1};
    /// Length over width.
    float stretch = 1;

    /// How many are born in each round of the effect: all at once, or one by one when `stream` is set.
    int count = 1;
    bool stream = false;
    /// They are born once, and stay for as long as the effect plays; `life` is then the period of their ramps.
    bool steady = false;
    float delay = 0;
    Varying life{0.5f, 0.5f};

    Vec3 offset;
    Origin origin = Origin::Ball;
    float radius = 0;
    /// They stay behind when the effect moves on.
    bool trailing = false;

    Vec3 direction = Vec3::Up;
    /// How far they stray from `direction`, in degrees: 180 is every way.
    float spread = 0;
    Varying speed;
    /// Level speed away from the middle.
    Varying outward;
    float drag = 0;
    /// Downward; below 0 they rise.
    float gravity = 0;
    /// Degrees a second about their own middle, from a random angle; without any they stand upright.
    Varying spin;
    /// Degrees a second about the effect's upright axis.
    float orbit = 0;

    void Fields(Archive& a);
};

} // namespace orsk
