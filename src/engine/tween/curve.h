#pragma once

#include "engine/math/vector.h"

#include <vector>

namespace orsk {

class Archive;

/// A function drawn through keys. Content writes `{"keys": [[0, 0], [0.3, 1], [1, 0]], "smooth": true}`.
struct Curve {
    /// (time, value), by rising time.
    std::vector<Vec2> keys;
    /// Rounds the corners and eases both ends, without ever overshooting a key.
    bool smooth = true;

    static Curve Line(float from = 0, float to = 1) { return {{{0, from}, {1, to}}, false}; }
    static Curve Smooth(float from = 0, float to = 1) { return {{{0, from}, {1, to}}, true}; }

    /// Level beyond the first and the last key; 0 with no keys.
    float At(float time) const;
    bool IsEmpty() const { return keys.empty(); }
    void Fields(Archive& a);
};

} // namespace orsk
