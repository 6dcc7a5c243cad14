#pragma once

#include "engine/base/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

#include <vector>

namespace orsk {

class LevelMap;
class Model;

/// One placed piece of scenery.
struct Prop {
    Ref<const Model> model;
    Pose pose;
    Color tint;
    /// Left out at the lowest quality.
    bool detail = false;
};

/// The map's gates, bridges and obstacles.
std::vector<Prop> PlaceLandmarks(const LevelMap& map);

/// What the land's rules strew from the map's seed, clear of all that is played on and not hiding it.
std::vector<Prop> ScatterScenery(const LevelMap& map);

} // namespace orsk
