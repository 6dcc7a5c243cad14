#pragma once

#include "engine/base/ordered_map.h"
#include "engine/base/ref.h"
#include "engine/models/solid.h"

#include <optional>
#include <string>

namespace orsk {

class Archive;
class Model;

/// One node of a model as it is written: a shape, another model or a bare group, with the pieces that it carries.
/// docs/models.md describes each field.
struct Piece {
    using Recoloring = OrderedMap<std::string, std::string>;

    std::string name;
    std::string on;
    Vec3 at;
    Vec3 turn;
    Vec3 scale = Vec3::One;

    std::optional<Vec3> box;
    std::optional<Vec3> wedge;
    std::optional<Vec2> cylinder;
    std::optional<Vec2> cone;
    std::optional<Vec3> sphere;
    std::vector<Vec2> lathe;
    std::vector<Vec2> extrude;
    float depth = 0.1f;
    int sides = 6;
    float bevel = 0;
    Vec2 taper{1, 1};
    Vec2 lean;

    Ref<const Model> model;
    std::string color;
    std::optional<float> glow;
    Recoloring recolor;

    bool mirror = false;
    int ring = 1;
    int repeat = 1;
    Vec3 step;

    /// 0 keeps the level of the piece above.
    int level = 0;
    int from = 0;
    int upTo = std::numeric_limits<int>::max();

    std::vector<Piece> pieces;

    void Fields(Archive& a);
    /// None for a piece that only places others.
    std::optional<Solid> MakeShape(bool bevelled) const;
};

} // namespace orsk
