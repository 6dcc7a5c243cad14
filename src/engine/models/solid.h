#pragma once

#include "engine/math/vector.h"

#include <array>
#include <span>
#include <vector>

namespace orsk {

/// A closed solid: rings of corners, each joined to the next, with a lid at either end. Shapes with a height stand on
/// their origin, or hang from it when the height is negative.
class Solid {
public:
    /// Its corners go so that `Cross(b - a, c - a)` points out of the solid.
    using Triangle = std::array<Vec3, 3>;

    /// `bevel` cuts that much off every edge, and takes the box from 12 triangles to 44.
    static Solid Box(Vec3 size, float bevel = 0);
    /// A gable whose ridge runs along z.
    static Solid Wedge(Vec3 size);
    static Solid Cylinder(float radius, float height, int sides);
    static Solid Cone(float radius, float height, int sides);
    /// Centred on its origin.
    static Solid Sphere(Vec3 radii, int sides);
    /// Turns a line of (radius, height) points about y. A flat side faces +z.
    static Solid Lathe(std::span<const Vec2> profile, int sides);
    /// An outline in x and y, convex or not, made `depth` thick about z = 0.
    static Solid Extrusion(std::span<const Vec2> outline, float depth);

    /// Scales x and z more with the distance from y = 0, and shifts them, reaching these values at the far end.
    Solid& Taper(Vec2 scale, Vec2 lean = {});

    std::vector<Triangle> Triangles() const;

private:
    using Ring = std::vector<Vec3>;

    std::vector<Ring> rings;
};

} // namespace orsk
